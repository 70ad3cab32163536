/*
 * Builds the tweens that scale a target from the values in a parameter asset, besides one
 * processor that yields an empty sequence. Initialize stores the target's scale as the resting
 * scale, to which a pop returns and which a scale animation multiplies, so it has to run while the
 * target is at rest. Parameters and Target are used without a test and must be set.
 */
#include "UI/UIFramework/Animation/AnimationProcessors.h"

#include "Engine/Core/Fields.h"
#include "Engine/Tweens/Tweens.h"

namespace Trelvik::UIFramework::Animation {

using namespace Engine;

REGISTER_TYPE(EmptyAnimationProcessor, IScriptableAnimationProcessor);

Tween EmptyAnimationProcessor::CreateAnimation() {
    return Tweens::Sequence();
}

REGISTER_TYPE(PopAnimationParameters, Asset);
REGISTER_TYPE(PopAnimationProcessor, IScriptableAnimationProcessor);

void PopAnimationParameters::Describe(Fields<PopAnimationParameters>& fields) {
    fields.Add("ScaleFactor", &PopAnimationParameters::ScaleFactor);
    fields.Add("StartDuration", &PopAnimationParameters::StartDuration);
    fields.Add("EndDuration", &PopAnimationParameters::EndDuration);
    fields.Add("StartEase", &PopAnimationParameters::StartEase);
    fields.Add("EndEase", &PopAnimationParameters::EndEase);
}

void PopAnimationProcessor::Describe(Fields<PopAnimationProcessor>& fields) {
    fields.Add("Parameters", &PopAnimationProcessor::Parameters);
    fields.Add("Target", &PopAnimationProcessor::Target);
}

Tween PopAnimationProcessor::CreateAnimation() {
    // A pop may have been cut short halfway, so each new one begins from the resting scale.
    SetStartState();
    const PopAnimationParameters& pop = *Parameters;
    // With a resting scale of 0.5 and a ScaleFactor of 1.2, the target goes from 0.5 to 1.2 and
    // back to 0.5.
    return Tweens::Sequence()
        .Append(Tweens::Scale(*Target, Vec3(pop.ScaleFactor), pop.StartDuration).SetEase(pop.StartEase))
        .Append(Tweens::Scale(*Target, _initialScale, pop.EndDuration).SetEase(pop.EndEase));
}

REGISTER_TYPE(ScaleAnimationParameters, Asset);
REGISTER_TYPE(ScaleAnimationProcessor, IScriptableAnimationProcessor);

void ScaleAnimationParameters::Describe(Fields<ScaleAnimationParameters>& fields) {
    fields.Add("UseFrom", &ScaleAnimationParameters::UseFrom);
    fields.Add("From", &ScaleAnimationParameters::From);
    fields.Add("To", &ScaleAnimationParameters::To);
    fields.Add("Duration", &ScaleAnimationParameters::Duration);
    fields.Add("Ease", &ScaleAnimationParameters::Ease);
}

void ScaleAnimationProcessor::Describe(Fields<ScaleAnimationProcessor>& fields) {
    fields.Add("Parameters", &ScaleAnimationProcessor::Parameters);
    fields.Add("Target", &ScaleAnimationProcessor::Target);
}

void ScaleAnimationProcessor::SetStartState() {
    // A resting scale of 2 and a From of 0.5 start the target at 1.
    Target->SetLocalScale(Parameters->UseFrom ? _initialScale * Parameters->From : _initialScale);
}

Tween ScaleAnimationProcessor::CreateAnimation() {
    // Without UseFrom, this call would make the target jump to its resting scale first.
    if (Parameters->UseFrom) {
        SetStartState();
    }
    return Tweens::Scale(*Target, _initialScale * Parameters->To, Parameters->Duration).SetEase(Parameters->Ease);
}

} // namespace Trelvik::UIFramework::Animation
