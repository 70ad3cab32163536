/*
 * Passes calls on to the chosen processor and holds the tween of the latest Play. Without a
 * processor the target is left alone.
 */
#include "UI/UIFramework/Animation/ScriptableAnimation.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::UIFramework::Animation {

REGISTER_INTERFACE(IScriptableAnimationProcessor);

void ScriptableAnimation::Describe(Engine::Fields<ScriptableAnimation>& fields) {
    fields.Add("Processor", &ScriptableAnimation::Processor);
}

void ScriptableAnimation::Initialize() {
    if (Processor) {
        Processor->Initialize();
    }
    _initialized = true;
}

Engine::Task<> ScriptableAnimation::Play() {
    if (!Processor) {
        return {};
    }
    // Done once, since a later Initialize could take a half-scaled target for one at rest.
    if (!_initialized) {
        Initialize();
    }
    // Otherwise two tweens could drive the same target.
    Stop();
    _animation = Processor->CreateAnimation();
    return _animation.Completion();
}

void ScriptableAnimation::SetStartState() const {
    if (Processor) {
        Processor->SetStartState();
    }
}

void ScriptableAnimation::SetEndState() const {
    if (Processor) {
        Processor->SetEndState();
    }
}

} // namespace Trelvik::UIFramework::Animation
