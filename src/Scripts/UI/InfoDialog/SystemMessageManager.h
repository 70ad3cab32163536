/*
 * Turns a message into a popup on the screen: a pool hands one out, and `Initialize` shows it with
 * the text. As a popup goes back only after it has closed, messages that overlap get popups of
 * their own.
 */
#pragma once

#include "Events/Utility/Pooling/Pool.h"
#include "Scripts/UI/InfoDialog/ISystemMessageManager.h"
#include "Scripts/UI/InfoDialog/SystemMessagePopup.h"
#include "Services/Configs/Config.h"

namespace UI::InfoDialog {

/// The templates of the two kinds of message.
class SystemMessageConfig final : public Trelvik::Configs::Config, public Trelvik::Configs::ITypedConfig {
public:
    static void Describe(Engine::Fields<SystemMessageConfig>& fields);

    // Both templates are required in the config data, so either kind of message can be shown.
    Ref<SystemMessagePopup> GeneralPopup;
    Ref<SystemMessagePopup> AttentionPopup;
};

/// Shows each message on a pooled popup.
class SystemMessageManager final : public ISystemMessageManager {
public:
    static void Describe(Engine::Fields<SystemMessageManager>& fields);

    SystemMessageManager();

    // The popup is not kept here: it closes itself at the end of its animation and so finds its
    // way back to the pool.
    void CreateMessage(const std::string& msg) override { _systemMsgGeneralPopupPool.Get()->Initialize(msg); }
    void CreateAttentionMessage(const std::string& msg) override {
        _systemMsgAttantionPopupPool.Get()->Initialize(msg);
    }

private:
    using PopupPool = Trelvik::Utility::Pooling::Pool<Ref<SystemMessagePopup>>;

    Ref<SystemMessagePopup> CreatePopup(Ref<SystemMessagePopup> SystemMessageConfig::*kind, PopupPool& pool) const;

    // One pool for each kind, as popups made from different templates cannot stand in for each
    // other.
    PopupPool _systemMsgGeneralPopupPool;
    PopupPool _systemMsgAttantionPopupPool;
    IConfigProvider* _configProvider = nullptr;
    IObjectCreator* _objectCreator = nullptr;
};

} // namespace UI::InfoDialog
