/*
 * Moves tweens through time and keeps the list of those that play. Once a frame the player adds
 * the clock's delta to each tween's elapsed time, and `PlayTo` seeks to that absolute time; a
 * sequence passes it on to its steps, less their starts. Callbacks may kill, rewind or restart the
 * tween that runs them, so flags are set before a callback and read again after it. Killing only
 * marks a tween and wakes its waiters; the player lets go of it at the end of the run.
 */
#include "Engine/Tweens/TweenState.h"

#include "Engine/Core/Log.h"

#include <utility>

namespace Engine {
namespace {

void Call(const Delegate<>& callback) {
    if (callback) {
        Log::Guarded(callback);
    }
}

/// Lets go of whatever the callbacks hold, which may be a handle to the tween itself.
void Release(TweenState& tween) {
    tween.isKilled = true;
    tween.onUpdate = tween.onComplete = nullptr;
    tween.begin = nullptr;
    tween.show = nullptr;
    for (const TweenState::Step& step : tween.steps) {
        Release(*step.tween);
    }
}

} // namespace

bool TweenState::HasLostTarget() const {
    return target.IsGone() || link.IsGone() ||
           std::ranges::any_of(steps, [](const Step& step) { return step.tween->HasLostTarget(); });
}

void TweenState::PlayTo(double time) {
    // A callback may drop the last other reference while `Seek` is still running.
    const auto keepAlive = shared_from_this();
    // Stored before seeking, so that a rewind from a callback can set it back to 0 and have that
    // last.
    elapsed = time;
    bool ended = false;
    if (!Log::Guarded([&] { ended = Seek(time, *this); })) {
        Kill();
    } else if (ended) {
        // The completion callback may have rewound or restarted it.
        if (isComplete) {
            isPlaying = false;
            isKilled |= autoKill;
        }
        ReleaseWaiters();
    }
}

bool TweenState::Seek(double time, const TweenState& root) {
    if (isComplete || time < delay) {
        return false;
    }
    // Sums of durations are not exact, and the last step of a sequence must end with it.
    constexpr double TOLERANCE = 1e-9;
    const bool ends = loops != Tween::FOREVER && time + TOLERANCE >= TotalDuration();
    // With delay 1, duration 2 and 3 loops, time 6 is loop 2 at 1. At the end, time 7, plain
    // division would give loop 3 at 0, so the last loop at its full length is used instead.
    const auto loop = ends ? loops - 1 : static_cast<std::int64_t>(duration > 0 ? (time - delay) / duration : 0);
    const double within = ends ? duration : time - delay - static_cast<double>(loop) * duration;

    if (begin) {
        // Made once and kept through `Reset`, so a rewound tween starts from the same value again.
        if (!show) {
            show = begin(isRelative);
        }
        const double progress = duration > 0 ? within / duration : 1;
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        show(Evaluate(ease, static_cast<float>(backwards ? 1 - progress : progress)));
    } else {
        // The loop just left is played to its end first, so that steps due late in it still finish
        // and call back before all are reset.
        if (std::exchange(currentLoop, loop) != loop) {
            SeekSteps(duration, root);
            ResetSteps();
        }
        SeekSteps(within, root);
    }

    if (!root.isKilled) {
        Call(onUpdate);
    }
    if (!ends || root.isKilled) {
        return false;
    }
    // Set before the callback, so that a rewind in there can clear it.
    isComplete = true;
    Call(onComplete);
    return true;
}

void TweenState::SeekSteps(double time, const TweenState& root) {
    // Indexed, with the size read anew, because a callback may append to the sequence. Steps still
    // to come get a negative time, which `Seek` turns away.
    for (std::size_t i = 0; i < steps.size() && !root.isKilled; ++i) {
        steps[i].tween->Seek(time - steps[i].start, root);
    }
}

void TweenState::Reset() {
    elapsed = 0;
    currentLoop = 0;
    isComplete = false;
    ResetSteps();
    if (show) {
        show(0);
    }
}

void TweenState::ResetSteps() {
    // Backwards, so that the earliest step writes last. After moves from 0 to 5 and from 5 to 9,
    // this sets 5 and then 0.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        step->tween->Reset();
    }
}

void TweenState::Kill() {
    isKilled = true;
    ReleaseWaiters();
}

void TweenState::ReleaseWaiters() {
    // Taken out first, so that code run by `SetResult` that asks for completion again gets a new
    // source.
    if (const auto source = std::exchange(completion, std::nullopt)) {
        source->SetResult();
    }
}

std::shared_ptr<TweenState> TweenPlayer::Create(ObjectHandle target, float duration, TweenState::Begin begin) {
    const auto& tween = _tweens.emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->duration = std::max(duration, 0.0f);
    tween->begin = std::move(begin);
    tween->startFrame = Time::FrameCount();
    return tween;
}

void TweenPlayer::Run() {
    const std::int64_t frame = Time::FrameCount();
    // Callbacks may add tweens and so reallocate the list, hence the index. Tweens made in this
    // frame are reached too, but wait because of their start frame.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        TweenState& tween = *_tweens[i];
        if (tween.isKilled || tween.isInSequence) {
            continue;
        }
        if (tween.HasLostTarget()) {
            tween.Kill();
        } else if (tween.isPlaying && tween.startFrame != frame) {
            tween.PlayTo(tween.elapsed + Time::DeltaTime(tween.clock));
        }
    }
    std::erase_if(_tweens, [](const auto& tween) {
        if (tween->isKilled) {
            Release(*tween);
        }
        return tween->isKilled || tween->isInSequence;
    });
}

std::vector<Tween> TweenPlayer::TweensOf(const Object& target) const {
    std::vector<Tween> found;
    for (const auto& tween : _tweens) {
        if (tween->target == target.Handle() && !tween->isInSequence) {
            found.emplace_back(tween);
        }
    }
    return found;
}

void TweenPlayer::Clear() {
    // The list is emptied first, so whatever the freeing of callbacks sets off finds no tweens in
    // it.
    for (const auto& tween : std::exchange(_tweens, {})) {
        Release(*tween);
    }
}

} // namespace Engine
