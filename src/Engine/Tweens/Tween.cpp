/*
 * Lets game code set up, steer and await tweens through handles. A handle only shares a
 * TweenState: the setters write into it and the player reads it every frame, so copies of a handle
 * act on the same tween. A sequence takes other tweens as steps on its own timeline and marks
 * them, after which the player no longer runs them by themselves.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Tweens/TweenState.h"
#include "Engine/Tweens/Tweens.h"

namespace Engine {
namespace {

// The value's type is taken from the member alone, so a float converts to a double setting such as
// the delay. A killed tween takes no settings, so its state cannot pick up a new callback after
// the old ones were let go.
template <class Value>
void Set(const std::shared_ptr<TweenState>& state, Value TweenState::*setting, std::type_identity_t<Value> value) {
    if (state && !state->isKilled) {
        (*state).*setting = std::move(value);
    }
}

} // namespace

const Tween& Tween::SetEase(Ease ease) const {
    Set(_state, &TweenState::ease, ease);
    return *this;
}

const Tween& Tween::SetDelay(float seconds) const {
    Set(_state, &TweenState::delay, std::max(seconds, 0.0f));
    return *this;
}

const Tween& Tween::SetLoops(int count, LoopType type) const {
    if (_state && !_state->begin && !_state->isKilled && type == LoopType::Yoyo) {
        throw ArgumentException("A sequence cannot play backwards");
    }
    // Any negative count means endless and 0 counts as 1, so -3 becomes `FOREVER`.
    Set(_state, &TweenState::loops, count < 0 ? FOREVER : std::max(count, 1));
    Set(_state, &TweenState::loopType, type);
    return *this;
}

const Tween& Tween::SetRelative() const {
    Set(_state, &TweenState::isRelative, true);
    return *this;
}

const Tween& Tween::SetClock(Clock clock) const {
    Set(_state, &TweenState::clock, clock);
    return *this;
}

const Tween& Tween::SetLink(const Object& object) const {
    Set(_state, &TweenState::link, object.Handle());
    return *this;
}

const Tween& Tween::SetAutoKill(bool autoKill) const {
    Set(_state, &TweenState::autoKill, autoKill);
    return *this;
}

const Tween& Tween::OnUpdate(Delegate<> callback) const {
    Set(_state, &TweenState::onUpdate, std::move(callback));
    return *this;
}

const Tween& Tween::OnComplete(Delegate<> callback) const {
    Set(_state, &TweenState::onComplete, std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    return _state && !_state->isKilled && !_state->HasLostTarget();
}

bool Tween::IsPlaying() const {
    return IsActive() && _state->isPlaying && !_state->isComplete;
}

void Tween::Kill() const {
    // A copy, because whoever awaits the tween may replace this handle.
    if (const auto state = _state) {
        state->Kill();
    }
}

void Tween::CompleteAndKill() const {
    // A callback run by `PlayTo` may assign to this handle. The copy still names the tween that
    // was played, which needs the kill if it does not kill itself.
    const Tween self = *this;
    if (IsActive() && _state->loops != FOREVER) {
        _state->PlayTo(_state->TotalDuration());
    }
    self.Kill();
}

void Tween::Rewind() const {
    if (IsActive()) {
        _state->isPlaying = false;
        _state->Reset();
    }
}

void Tween::Restart() const {
    Rewind();
    Set(_state, &TweenState::isPlaying, true);
    // The player skips a tween in its start frame, so a restarted one moves from the next frame
    // on, like a new one.
    Set(_state, &TweenState::startFrame, Time::FrameCount());
}

Task<> Tween::Completion() const {
    if (!IsActive() || _state->isComplete) {
        return {};
    }
    // Made on first demand and shared by later callers. It is taken out when the waiters are
    // released, so a tween that is played again gets a new one.
    if (!_state->completion) {
        _state->completion.emplace();
    }
    return _state->completion->GetTask();
}

const TweenSequence& TweenSequence::Append(const Tween& tween) const {
    if (IsActive()) {
        _state->lastAppendStart = _state->duration;
    }
    return Join(tween);
}

const TweenSequence& TweenSequence::Join(const Tween& tween) const {
    if (!IsActive() || !tween.IsActive()) {
        return *this;
    }
    TweenState& added = *tween._state;
    // An endless tween has no end from which to reckon the sequence's length, and one in two
    // sequences would be moved by both.
    if (added.loops == FOREVER || added.isInSequence) {
        throw ArgumentException("A sequence cannot take an endless tween, or one that is in a sequence already");
    }
    added.isInSequence = true;
    _state->steps.push_back({_state->lastAppendStart, tween._state});
    // Appending 1 s and then 2 s gives starts 0 and 1 and a length of 3. Joining 5 s then also
    // starts at 1 and stretches the length to 6, where the next append begins.
    _state->duration = std::max(_state->duration, _state->lastAppendStart + added.TotalDuration());
    return *this;
}

const TweenSequence& TweenSequence::AppendInterval(float seconds) const {
    return Append(Tweens::DelayedCall(seconds, nullptr));
}

const TweenSequence& TweenSequence::AppendCallback(Delegate<> callback) const {
    return Append(Tweens::DelayedCall(0, std::move(callback)));
}

} // namespace Engine
