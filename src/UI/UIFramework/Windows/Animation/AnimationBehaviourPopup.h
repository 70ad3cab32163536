#pragma once

#include "Engine/Widgets/WidgetTweens.h"

// The ways in which a window comes and goes. While one plays, the window is not interactable.
namespace Trelvik::UIFramework::Windows::Animation {

/// Adds a window's opening or closing to a sequence.
class IAnimationBehaviourPopup {
public:
    virtual ~IAnimationBehaviourPopup() = default;

    /// Puts the window in the state from which it first opens.
    virtual void Initialize(Engine::Ref<Engine::RectTransform> window, Engine::Ref<Engine::AlphaGroup> canvasGroup) = 0;
    virtual void Show(const Engine::TweenSequence& sequence) = 0;
    virtual void Close(const Engine::TweenSequence& sequence) = 0;
};

/// The timing that all kinds share.
class BaseAnimationBehaviourPopup : public IAnimationBehaviourPopup {
public:
    static void Describe(Engine::Fields<BaseAnimationBehaviourPopup>& fields);

    void Initialize(Engine::Ref<Engine::RectTransform> window, Engine::Ref<Engine::AlphaGroup> canvasGroup) override;

protected:
    virtual void Initializing() = 0;

    void Lock(bool blocksRaycasts) const;
    /// A callback that makes the window usable, and does nothing once it is gone.
    Engine::Delegate<> Unlocking() const;

    Engine::Ease EasyShow = Engine::Ease::Linear;
    Engine::Ease EasyClose = Engine::Ease::Linear;
    float AnimTimeAppear = 0.5f;
    float AnimTimeDisappear = 0.5f;

    Engine::Ref<Engine::RectTransform> Window;
    Engine::Ref<Engine::AlphaGroup> CanvasGroup;
};

/// Fades in and out. Does nothing without an alpha group.
class AlphaAnimationBehaviourPopup final : public BaseAnimationBehaviourPopup {
public:
    AlphaAnimationBehaviourPopup();

    void Show(const Engine::TweenSequence& sequence) override;
    void Close(const Engine::TweenSequence& sequence) override;

private:
    void Initializing() override;
};

/// Slides in along an axis, from its own size away.
class RaisingAnimationBehaviourPopup final : public BaseAnimationBehaviourPopup {
public:
    RaisingAnimationBehaviourPopup();
    static void Describe(Engine::Fields<RaisingAnimationBehaviourPopup>& fields);

    void Show(const Engine::TweenSequence& sequence) override;
    void Close(const Engine::TweenSequence& sequence) override;

private:
    void Initializing() override;

    Engine::Vec2 axis{0, 1};

    Engine::Vec2 _openedPosition{0};
    Engine::Vec2 _closedPosition{0};
};

/// Settles to its size as it opens; shrinks and fades as it closes.
class ScalingAnimationBehaviourPopup final : public BaseAnimationBehaviourPopup {
public:
    ScalingAnimationBehaviourPopup();
    static void Describe(Engine::Fields<ScalingAnimationBehaviourPopup>& fields);

    void Show(const Engine::TweenSequence& sequence) override;
    void Close(const Engine::TweenSequence& sequence) override;

private:
    void Initializing() override;

    Engine::Vec3 defaultScale{1.2f};
    Engine::Vec3 showScaleFactor{1};
    Engine::Vec3 closeScaleFactor{0.8f};

    Engine::Tween _fadeOut;
};

} // namespace Trelvik::UIFramework::Windows::Animation
