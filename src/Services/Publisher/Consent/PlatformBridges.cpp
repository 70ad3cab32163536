/*
 * Registers the bridge components and carries a dialog's result from the thread that sets it to a
 * callback run in LateUpdate.
 */
#include "Services/Publisher/Consent/PlatformBridges.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Vexa {

REGISTER_TYPE(iOSBridge, Engine::Behaviour);
REGISTER_TYPE(iOSBridgeListener, Engine::Behaviour);
REGISTER_TYPE(SettingsCMPMainThreadCallbackDispatcher, Engine::Behaviour);

void SettingsCMPMainThreadCallbackDispatcher::SetResult(bool result) {
    _result = result;
    // Set last: LateUpdate reads _result only after it sees this flag, so it cannot pick up the
    // value from before.
    _isReady = true;
}

void SettingsCMPMainThreadCallbackDispatcher::LateUpdate() {
    if (!_isReady) {
        return;
    }
    Engine::Destroy(GetSceneObject());
    if (_callback) {
        _callback(_result);
    }
}

} // namespace Vexa
