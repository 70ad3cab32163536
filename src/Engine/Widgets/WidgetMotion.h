#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Widgets/Widget.h"

namespace Engine {

/// Moves, turns and scales its rectangle along a track, in real time and from the start whenever it is enabled. The
/// keys are relative to how the rectangle was placed, and what the track has no keys for is left to others.
class WidgetMotion final : public Widget {
public:
    static void Describe(Fields<WidgetMotion>& fields);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void Pose() const;

    BoneTrack track;
    /// The seconds for which it holds the first keys.
    float delay = 0;

    Vec2 _restPosition{0};
    Quat _restRotation{1, 0, 0, 0};
    Vec3 _restScale{1};
    float _seconds = 0;
};

} // namespace Engine
