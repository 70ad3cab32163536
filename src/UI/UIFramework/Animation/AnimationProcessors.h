#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Transform.h"
#include "UI/UIFramework/Animation/ScriptableAnimation.h"

namespace Trelvik::UIFramework::Animation {

/// Shows nothing, but unlike no processor at all it stops a button's other animation.
class EmptyAnimationProcessor final : public IScriptableAnimationProcessor {
public:
    void Initialize() override {}
    void SetStartState() override {}
    void SetEndState() override {}
    Engine::Tween CreateAnimation() override;
};

struct PopAnimationParameters final : Engine::Asset {
    static void Describe(Engine::Fields<PopAnimationParameters>& fields);

    /// The scale at the peak, whatever the target's own.
    float ScaleFactor = 0;
    float StartDuration = 0;
    float EndDuration = 0;
    Engine::Ease StartEase = Engine::Ease::Unset;
    Engine::Ease EndEase = Engine::Ease::Unset;
};

/// Scales its target to a peak and back.
class PopAnimationProcessor final : public IScriptableAnimationProcessor {
public:
    static void Describe(Engine::Fields<PopAnimationProcessor>& fields);

    void Initialize() override { _initialScale = Target->LocalScale(); }
    void SetStartState() override { Target->SetLocalScale(_initialScale); }
    void SetEndState() override { Target->SetLocalScale(_initialScale); }
    Engine::Tween CreateAnimation() override;

private:
    Engine::Ref<PopAnimationParameters> Parameters;
    Engine::Ref<Engine::Transform> Target;

    Engine::Vec3 _initialScale{1};
};

struct ScaleAnimationParameters final : Engine::Asset {
    static void Describe(Engine::Fields<ScaleAnimationParameters>& fields);

    /// Without it, the animation starts from wherever the target is.
    bool UseFrom = false;
    float From = 0;
    float To = 0;
    float Duration = 0;
    Engine::Ease Ease = Engine::Ease::Unset;
};

/// Scales its target to a multiple of its resting scale.
class ScaleAnimationProcessor final : public IScriptableAnimationProcessor {
public:
    static void Describe(Engine::Fields<ScaleAnimationProcessor>& fields);

    void Initialize() override { _initialScale = Target->LocalScale(); }
    void SetStartState() override;
    void SetEndState() override { Target->SetLocalScale(_initialScale * Parameters->To); }
    Engine::Tween CreateAnimation() override;

private:
    Engine::Ref<ScaleAnimationParameters> Parameters;
    Engine::Ref<Engine::Transform> Target;

    Engine::Vec3 _initialScale{1};
};

} // namespace Trelvik::UIFramework::Animation
