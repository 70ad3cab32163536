#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Time.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Ease.h"

namespace Engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a timed animation, which plays from the next frame on whether or not the handle is kept. It dies with
/// its target. On an empty handle or a dead tween, every operation does nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// `OutQuad` unless set.
    const Tween& SetEase(Ease ease) const;
    /// Waited once, before the first loop.
    const Tween& SetDelay(float seconds) const;
    /// A sequence can only restart.
    const Tween& SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Takes the end value as a change from the start.
    const Tween& SetRelative() const;
    const Tween& SetClock(Clock clock) const;
    /// Lets it die with that object as well.
    const Tween& SetLink(const Object& object) const;
    /// With false it stays after completing, to be rewound and played again.
    const Tween& SetAutoKill(bool autoKill) const;
    const Tween& OnUpdate(Delegate<> callback) const;
    const Tween& OnComplete(Delegate<> callback) const;

    /// Whether it has not been killed.
    bool IsActive() const;
    bool IsPlaying() const;

    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end, runs the callbacks on the way, and kills it. An endless one is only killed.
    void CompleteAndKill() const;
    /// Restores the start values and pauses.
    void Rewind() const;
    /// Rewinds and plays.
    void Restart() const;

    /// Succeeds when the tween completes or is killed.
    Task<> Completion() const;

protected:
    friend class TweenSequence;

    std::shared_ptr<TweenState> _state;
};

/// Tweens and callbacks on one timeline. What is added belongs to the sequence and runs on its clock; each tween
/// takes its start value when its turn comes. The sequence dies with the target of any of them.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// Starts when all so far has ended.
    const TweenSequence& Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    const TweenSequence& Join(const Tween& tween) const;
    const TweenSequence& AppendInterval(float seconds) const;
    const TweenSequence& AppendCallback(Delegate<> callback) const;
};

} // namespace Engine
