/*
 * Reads animation clips, checks them, and answers what a bone's pose is at a time and how often an
 * event is passed. The checks after reading carry the sums: `SampleChannel` relies on keys in
 * order of time, and the looping sums divide by a length that must not be 0.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Core/Fields.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

void SampleChannel(const std::vector<Vec4>& keys, float time, bool linear, Vec3& value) {
    if (keys.empty()) {
        return;
    }
    const auto next = std::ranges::find_if(keys, [&](const Vec4& key) { return key[0] > time; });
    Vec4 key = next == keys.end() ? keys.back() : *next;
    if (next != keys.begin() && next != keys.end()) {
        const Vec4 previous = next[-1];
        // The previous key is not later than `time` and the next one is, so the divisor is above 0
        // even where keys share a time.
        const float share = (time - previous[0]) / (key[0] - previous[0]);
        key = glm::mix(previous, key, linear ? share : share * share * (3 - 2 * share));
    }
    value = {key[1], key[2], key[3]};
}

} // namespace

// A clip shorter than a hundredth of a second passes its events many times in a frame, and one of no length would
// pass them endlessly; the clips that the game ships last from about half a second to twelve.
constexpr float LEAST_LENGTH = 0.01f;
constexpr float MOST_LENGTH = 600;

REGISTER_TYPE(AnimationClip, Asset);

void BoneTrack::Describe(Fields<BoneTrack>& fields) {
    fields.Add("bone", &BoneTrack::bone);
    fields.Add("move", &BoneTrack::move);
    fields.Add("turn", &BoneTrack::turn);
    fields.Add("scale", &BoneTrack::scale);
    fields.Add("linear", &BoneTrack::linear);
    fields.Add("period", &BoneTrack::period, 0, MOST_LENGTH);
    fields.AfterRead(&BoneTrack::Check);
}

void BoneTrack::Check() {
    for (const auto* keys : {&move, &turn, &scale}) {
        // Equal times pass, and make the value jump to the later key.
        if (!std::ranges::is_sorted(*keys, {}, [](const Vec4& key) { return key[0]; })) {
            throw DataException("the keys of {} are not in the order of their times", bone);
        }
    }
}

void BoneTrack::Sample(float time, BonePose& pose) const {
    if (period > 0) {
        // Rounding down wraps times below 0 too: with a period of 2, -0.5 becomes 1.5. A period of
        // 0 leaves the time alone.
        time -= period * std::floor(time / period);
    }
    SampleChannel(move, time, linear, pose.move);
    SampleChannel(turn, time, linear, pose.turn);
    SampleChannel(scale, time, linear, pose.scale);
}

void AnimationEvent::Describe(Fields<AnimationEvent>& fields) {
    fields.Add("time", &AnimationEvent::time, 0, MOST_LENGTH);
    fields.Add("operation", &AnimationEvent::operation);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length, LEAST_LENGTH, MOST_LENGTH);
    fields.Add("loops", &AnimationClip::loops);
    fields.Add("tracks", &AnimationClip::tracks);
    fields.Add("events", &AnimationClip::events);
    fields.AfterRead(&AnimationClip::Check);
}

void AnimationClip::Check() {
    for (const AnimationEvent& event : events) {
        // The event's own range reaches to `MOST_LENGTH`, since only the clip knows its length.
        if (event.time < 0 || event.time >= length) {
            throw DataException("the event {} must come before the clip's end", event.operation);
        }
    }
}

float AnimationClip::TimeAfter(double seconds) const {
    // Wrapped in double before it is narrowed, so a loop that has run for long keeps its
    // precision. With a length of 2, 5 seconds give 1 in a loop and 2 otherwise.
    return loops ? float(seconds - length * std::floor(seconds / length)) : std::min(float(seconds), length);
}

// Counts `from` but not `to`, so spans that follow on from each other neither miss an event nor
// count it twice. In a loop of 2, an event at 0.5 between 0 and 5 gives 3 - 0 = 3: at 0.5, 2.5 and
// 4.5.
int AnimationClip::CountBetween(const AnimationEvent& event, double from, double to) const {
    if (!loops) {
        return from <= event.time && event.time < to ? 1 : 0;
    }
    return int(std::ceil((to - event.time) / length) - std::ceil((from - event.time) / length));
}

} // namespace Engine
