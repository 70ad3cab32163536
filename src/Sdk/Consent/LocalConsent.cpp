/*
 * Keeps one stored word, accepted or refused, and derives the consent list from it. Initialize
 * reports the state a frame later through BecomeReady. ShowFirstLayer opens the dialog, whose
 * answer comes back to TakeAnswer, which stores it and then tells the waiting callers, the
 * ConsentsChanged listeners and, if configured, the mediation handlers, in that order.
 */
#include "Sdk/Consent/LocalConsent.h"

#include "Engine/Application.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"
#include "Sdk/Consent/ConsentDialog.h"

using namespace Engine;

namespace Sdk {
namespace {

constexpr const char* ACCEPTED = "accepted";
constexpr const char* REFUSED = "refused";

ServiceConsent AdService(bool granted) {
    return {std::string(IConsentSdk::AD_SERVICE_ID), "Ad mediation", granted};
}

} // namespace

REGISTER_INTERFACE(IConsentSdk);
REGISTER_TYPE(LocalConsent, Behaviour, IConsentSdk);

void LocalConsent::SubscribeToMediation(std::function<void(const std::vector<MediatedConsent>&)> handler) {
    _mediated.Add(std::move(handler)).Release();
}

void LocalConsent::NameSceneObject() {
    GetSceneObject().SetName("Consent Service");
}

void LocalConsent::Initialize(std::function<void(const ConsentReadyStatus&)> onReady, ErrorHandler onError) {
    Detach(BecomeReady(std::move(onReady), std::move(onError)));
}

void LocalConsent::ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) {
    // Only the first waiter opens a dialog. Callers that come while it is open join the same list
    // and get the same answer.
    if (_answered.Count() == 0) {
        const auto& dialog = Resources::Current().Load<ConsentDialog>("Sdk/ConsentDialog");
        Instantiate(dialog, {&GetTransform()}).Ask({this, &LocalConsent::TakeAnswer});
    }
    _answered.Add(std::move(onResponse)).Release();
}

void LocalConsent::ClearUserSession(std::function<void()> onSuccess, ErrorHandler onError) {
    if (!_isInitialized) {
        onError("The consent service is not initialised.");
        return;
    }
    Preferences::Current().DeleteKey(ANSWER_KEY);
    Preferences::Current().Save();
    ConsentsChanged.Invoke();
    onSuccess();
}

std::vector<ServiceConsent> LocalConsent::Consents() const {
    const std::string answer = Preferences::Current().GetString(ANSWER_KEY);
    // Any other stored text counts as no answer and gives an empty list.
    if (answer != ACCEPTED && answer != REFUSED) {
        return {};
    }
    return {AdService(answer == ACCEPTED)};
}

Task<> LocalConsent::BecomeReady(std::function<void(const ConsentReadyStatus&)> onReady, ErrorHandler onError) {
    // Waiting a frame lets the caller of Initialize return before either handler runs.
    co_await NextFrame();
    if (_options.rulesetId.empty()) {
        onError("No ruleset has been configured.");
        co_return;
    }
    _isInitialized = true;
    const std::vector<ServiceConsent> answer = Consents();
    // With no stored answer the ad service is still listed, as not granted, and
    // shouldCollectConsent tells that apart from a real refusal.
    onReady({
        .shouldCollectConsent = answer.empty(),
        .region = "local",
        .location = Application::Current().Machine().Locale(),
        .consents = answer.empty() ? std::vector{AdService(false)} : answer,
    });
}

void LocalConsent::TakeAnswer(bool accepted) {
    // Stored before anyone is told, so a handler that asks Consents() already gets the new answer.
    Preferences::Current().SetString(ANSWER_KEY, accepted ? ACCEPTED : REFUSED);
    // The answer counts for this run even where it cannot be written down.
    Preferences::Current().Save();

    const ServiceConsent consent = AdService(accepted);
    // Swapped out first: a handler that calls ShowFirstLayer again then finds an empty list and
    // opens a new dialog.
    std::exchange(_answered, {}).Invoke({{consent}});
    ConsentsChanged.Invoke();
    if (_options.consentMediation) {
        // The answer counts as passed on if ConsentsChanged has at least one listener at this
        // moment.
        _mediated.Invoke({{consent.name, consent.id, ConsentsChanged.Count() > 0}});
    }
}

} // namespace Sdk
