#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Sdk/Consent/IConsentSdk.h"

namespace Sdk {

/// Stands in for a consent-management service: asks about the ad service in a dialog of its own, until it has an
/// answer, and keeps that in the preferences.
class LocalConsent final : public Engine::Behaviour, public IConsentSdk {
public:
    static constexpr std::string_view ANSWER_KEY = "ConsentSdk.Answer";

    void Configure(const ConsentOptions& options) override { _options = options; }
    void SubscribeToMediation(std::function<void(const std::vector<MediatedConsent>&)> handler) override;
    void NameSceneObject() override;
    void Initialize(std::function<void(const ConsentReadyStatus&)> onReady, ErrorHandler onError) override;
    bool IsInitialized() const override { return _isInitialized; }
    void ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) override;
    void ClearUserSession(std::function<void()> onSuccess, ErrorHandler onError) override;
    std::vector<ServiceConsent> Consents() const override;

private:
    Engine::Task<> BecomeReady(std::function<void(const ConsentReadyStatus&)> onReady, ErrorHandler onError);
    void TakeAnswer(bool accepted);

    ConsentOptions _options;
    bool _isInitialized = false;
    Engine::Signal<const std::vector<MediatedConsent>&> _mediated;
    /// Those who wait for the dialog that is open.
    Engine::Signal<const ConsentResponse&> _answered;
};

} // namespace Sdk
