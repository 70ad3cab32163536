#pragma once

#include "Engine/Tweens/Tween.h"

namespace Trelvik::UIFramework::Animation {

/// One kind of animation, with its target and its values.
class IScriptableAnimationProcessor {
public:
    virtual ~IScriptableAnimationProcessor() = default;

    /// Takes the target's present state as the one that it rests in.
    virtual void Initialize() = 0;
    virtual void SetStartState() = 0;
    virtual void SetEndState() = 0;
    virtual Engine::Tween CreateAnimation() = 0;
};

/// An animation whose kind the asset chooses: {"Processor": {"class": name, fields...}}. It may have none.
class ScriptableAnimation {
public:
    static void Describe(Engine::Fields<ScriptableAnimation>& fields);

    void Initialize();
    /// Starts afresh, whether or not it is playing.
    Engine::Task<> Play();
    void Stop() const { _animation.Kill(); }
    void SetStartState() const;
    void SetEndState() const;

    std::shared_ptr<IScriptableAnimationProcessor> Processor;

private:
    bool _initialized = false;
    Engine::Tween _animation;
};

} // namespace Trelvik::UIFramework::Animation
