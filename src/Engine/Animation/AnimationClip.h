#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Rendering/Figure.h"

namespace Engine {

/// The motion of one bone. A key is (seconds, x, y, z); a channel without keys leaves the bone as it is.
struct BoneTrack {
    static void Describe(Fields<BoneTrack>& fields);
    void Check();

    void Sample(float time, BonePose& pose) const;

    std::string bone;
    std::vector<Vec4> move;
    std::vector<Vec4> turn;
    std::vector<Vec4> scale;
    /// Whether the bone keeps its pace through the keys instead of easing into each.
    bool linear = false;
    /// Above 0, the keys repeat after so many seconds.
    float period = 0;
};

/// Calls an operation (see `Fields::Operation`) when a clip reaches a time.
struct AnimationEvent {
    static void Describe(Fields<AnimationEvent>& fields);

    float time = 0;
    std::string operation;
};

/// A keyframed motion. It fits any model: tracks for bones that the model lacks are passed over.
class AnimationClip final : public Asset {
public:
    static void Describe(Fields<AnimationClip>& fields);

    /// The place in the clip after it has played for so many seconds.
    float TimeAfter(double seconds) const;

    /// How often the event comes up from `from` seconds of playing until just before `to`.
    int CountBetween(const AnimationEvent& event, double from, double to) const;

    float length = 1;
    bool loops = false;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;

private:
    void Check();
};

} // namespace Engine
