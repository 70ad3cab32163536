#pragma once

#include "Engine/Core/IDisposable.h"
#include "UI/UIFramework/Windows/Animation/AnimationBehaviourPopup.h"

namespace Trelvik::UIFramework::Windows::Animation {

/// Plays the opening or the closing of its object, one at a time. Without a kind of animation both end at once.
class AnimationPopupController final : public Engine::Behaviour, public Engine::IDisposable {
public:
    static void Describe(Engine::Fields<AnimationPopupController>& fields);

    /// With its own rectangle and its own kind of animation.
    void Initialize();
    void Initialize(Engine::Ref<Engine::RectTransform> window,
                    const std::shared_ptr<BaseAnimationBehaviourPopup>& behaviour);

    /// In unscaled time. The task also completes when the animation is cut short; the callback then does not run.
    Engine::Task<> Show(Engine::Delegate<> callback = {});
    /// In game time.
    Engine::Task<> Close(Engine::Delegate<> callback = {});

    void Dispose() override { sequence.Kill(); }

private:
    using Step = void (IAnimationBehaviourPopup::*)(const Engine::TweenSequence&);

    void OnEnable() override;
    Engine::Task<> Play(Step step, Engine::Clock clock, Engine::Delegate<> callback);

    bool playAutomatically = false;
    std::shared_ptr<BaseAnimationBehaviourPopup> baseAnimationBehaviourPopup;

    Engine::TweenSequence sequence;
    bool isInitialize = false;
};

} // namespace Trelvik::UIFramework::Windows::Animation
