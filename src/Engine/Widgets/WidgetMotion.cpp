/*
 * Plays a track on a rectangle as offsets from the placement stored at creation. Enabling resets
 * the clock and poses at once; each update adds unscaled time and poses again from the stored
 * placement, so rounding errors do not build up.
 */
#include "Engine/Widgets/WidgetMotion.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"

namespace Engine {

REGISTER_TYPE(WidgetMotion, Widget);

void WidgetMotion::Describe(Fields<WidgetMotion>& fields) {
    fields.Add("track", &WidgetMotion::track);
    fields.Add("delay", &WidgetMotion::delay);
}

void WidgetMotion::OnCreate() {
    const RectTransform& rectangle = GetRectTransform();
    _restPosition = rectangle.AnchoredPosition();
    _restRotation = rectangle.LocalRotation();
    _restScale = rectangle.LocalScale();
}

void WidgetMotion::OnEnable() {
    _seconds = 0;
    Pose();
}

void WidgetMotion::Update() {
    _seconds += Time::DeltaTime(Clock::Unscaled);
    Pose();
}

void WidgetMotion::Pose() const {
    RectTransform& rectangle = GetRectTransform();
    BonePose pose;
    // With a delay of 0.5, 0.3 seconds gives max(-0.2, 0) = 0, and 0.8 seconds samples the track
    // at 0.3.
    track.Sample(std::max(_seconds - delay, 0.0f), pose);
    if (!track.move.empty()) {
        rectangle.SetAnchoredPosition(_restPosition + Vec2(pose.move));
    }
    if (!track.turn.empty()) {
        rectangle.SetLocalRotation(_restRotation * EulerRotation(pose.turn));
    }
    if (!track.scale.empty()) {
        rectangle.SetLocalScale(_restScale * pose.scale);
    }
}

} // namespace Engine
