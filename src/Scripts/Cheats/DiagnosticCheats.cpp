/*
 * Adds two tabs of tools for finding faults to the debug console. One gathers log entries as they
 * arrive and hands them over in one piece when its button is pressed, then starts afresh. The
 * other only forwards its button to the ad service.
 */
#include "Engine/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/IDisposable.h"
#include "Engine/Host/IMachine.h"
#include "Scripts/Cheats/CheatTab.h"
#include "Sdk/Ads/IAdMediationSdk.h"

#include <fmt/format.h>

using namespace Engine;

/// Puts what has been logged since the last copy on the clipboard.
class CopyLogCheat final : public CheatTab, public IDisposable {
public:
    std::string Name() const override { return "Copy Log Cheat"; }

    void Initialize() override {
        AddButton("Copy", {this, &CopyLogCheat::CopyLogsToClipboard});
        // Listening starts here, so entries logged earlier are not in the copy. Dispose ends it
        // with the same object and method.
        Application::Current().LogMessageReceived.Add({this, &CopyLogCheat::HandleLog}).Release();
    }

    void Dispose() override { Application::Current().LogMessageReceived.Remove({this, &CopyLogCheat::HandleLog}); }

private:
    void HandleLog(const LogEntry& entry) {
        // `text` refers to the string inside the list, so the stack trace added below is stored
        // with it.
        std::string& text = _currentLogs.emplace_back(fmt::format("[{0}] {1}", EnumName(entry.type), entry.message));
        if (entry.type == LogType::Error || entry.type == LogType::Exception) {
            text += "\nStackTrace:\n" + entry.stackTrace;
        }
    }

    void CopyLogsToClipboard() {
        // Returning early leaves the clipboard as it is.
        if (_currentLogs.empty()) {
            Log::Info("[CopyLogCheat] There are no new logs to copy.");
            return;
        }
        Application::Current().Machine().SetClipboard(fmt::format("{}", fmt::join(_currentLogs, "\n")));
        Log::Info("[CopyLogCheat] The current logs have been copied to the clipboard.");
        // Cleared after the message above, so an entry that HandleLog has already made from that
        // message goes too.
        _currentLogs.clear();
    }

    std::vector<std::string> _currentLogs;
};

/// Opens the ad service's own debugger.
class ShowMediationDebuggerCheatTab final : public CheatTab {
public:
    static void Describe(Fields<ShowMediationDebuggerCheatTab>& fields) {
        fields.Inject(&ShowMediationDebuggerCheatTab::_adSdk);
    }

    std::string Name() const override { return "Mediation Debugger Cheat"; }
    // The delegate takes the pointer as it is now, so `_adSdk` must be injected before this runs.
    void Initialize() override { AddButton("Show", {_adSdk, &Sdk::IAdMediationSdk::ShowMediationDebugger}); }

private:
    Sdk::IAdMediationSdk* _adSdk = nullptr;
};

REGISTER_TYPE(CopyLogCheat, CheatTab, IDisposable);
REGISTER_TYPE(ShowMediationDebuggerCheatTab, CheatTab);
