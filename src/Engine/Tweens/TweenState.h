#pragma once

#include "Engine/Tweens/Tween.h"

namespace Engine {

/// A tween's settings and progress. Without `begin` it is a sequence, or just a wait.
struct TweenState : std::enable_shared_from_this<TweenState> {
    /// Shows the animation at an eased progress.
    using Show = std::function<void(float)>;
    /// Reads the start value when the tween first plays.
    using Begin = std::function<Show(bool relative)>;

    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    double TotalDuration() const { return delay + duration * loops; }
    bool HasLostTarget() const;

    /// Moves a tween that is in no sequence forward to that time.
    void PlayTo(double time);
    void Reset();
    void Kill();

    ObjectHandle target;
    ObjectHandle link;
    Begin begin;
    std::vector<Step> steps;
    double lastAppendStart = 0;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    bool isRelative = false;
    bool autoKill = true;
    Delegate<> onUpdate;
    Delegate<> onComplete;

    Show show;
    double elapsed = 0;
    std::int64_t currentLoop = 0;
    std::int64_t startFrame = 0;
    bool isInSequence = false;
    bool isPlaying = true;
    bool isComplete = false;
    bool isKilled = false;
    std::optional<TaskSource<>> completion;

private:
    /// Returns whether it reached its end.
    bool Seek(double time, const TweenState& root);
    void SeekSteps(double time, const TweenState& root);
    void ResetSteps();
    void ReleaseWaiters();
};

/// Owns the living tweens and advances them once a frame, in the order they were made.
class TweenPlayer {
public:
    ~TweenPlayer() { Clear(); }

    std::shared_ptr<TweenState> Create(ObjectHandle target, float duration, TweenState::Begin begin = {});
    void Run();
    std::vector<Tween> TweensOf(const Object& target) const;
    /// Drops every tween without a callback.
    void Clear();

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace Engine
