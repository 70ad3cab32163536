/*
 * Creates the popups that show messages and sends them back to their pools. A pool calls
 * `CreatePopup` when it needs a new one, and the popup's `OnClosed` releases it for the next
 * message. Both kinds share this path and differ only in the template and the pool.
 */
#include "Scripts/UI/InfoDialog/SystemMessageManager.h"

#include "Engine/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Host/IMachine.h"
#include "Events/Factory/IObjectCreator.h"
#include "Services/Configs/IConfigProvider.h"

namespace UI::InfoDialog {

using namespace Engine;

REGISTER_INTERFACE(ISystemMessageManager);
REGISTER_TYPE(SystemMessageConfig, Trelvik::Configs::Config, Trelvik::Configs::ITypedConfig);
REGISTER_TYPE(SystemMessageManager, ISystemMessageManager);

void SystemMessageConfig::Describe(Fields<SystemMessageConfig>& fields) {
    fields.Required("GeneralPopup", &SystemMessageConfig::GeneralPopup);
    fields.Required("AttentionPopup", &SystemMessageConfig::AttentionPopup);
}

void SystemMessageManager::Describe(Fields<SystemMessageManager>& fields) {
    fields.Inject(&SystemMessageManager::_configProvider, &SystemMessageManager::_objectCreator);
}

// Each pool gets a function to call later, because the provider and the creator are injected only
// after construction. The functions hold `this` and the pools by reference, so the manager must
// stay where it is in memory.
SystemMessageManager::SystemMessageManager()
    : _systemMsgGeneralPopupPool(
          [this] { return CreatePopup(&SystemMessageConfig::GeneralPopup, _systemMsgGeneralPopupPool); }),
      _systemMsgAttantionPopupPool(
          [this] { return CreatePopup(&SystemMessageConfig::AttentionPopup, _systemMsgAttantionPopupPool); }) {}

// `kind` points to the config's field that holds the template, so one method serves both kinds.
// `pool` must be the pool that asked for the popup, as that is where it returns.
Ref<SystemMessagePopup> SystemMessageManager::CreatePopup(Ref<SystemMessagePopup> SystemMessageConfig::*kind,
                                                          PopupPool& pool) const {
    const Ref<SystemMessagePopup> popup =
        _objectCreator->Instantiate(*(_configProvider->Get<SystemMessageConfig>().*kind), nullptr);
    // Added once, when the popup is made, and not for each message. A second listener would
    // release the same popup twice.
    AddListener(popup->OnClosed, [&pool, popup] { pool.Release(popup); });
    return popup;
}

void MessageExtension::NoAdAvailableMessage(ISystemMessageManager& messages) {
    // With a network the cause is taken to be a lack of ads; without one, the connection is named
    // instead.
    const bool isOnline = Application::Current().Machine().IsNetworkReachable();
    messages.CreateMessage(isOnline ? "No Ad Available" : "No Internet Connection");
}

} // namespace UI::InfoDialog
