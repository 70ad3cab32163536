/*
 * Imitates two Java classes, looked up by name, and throws for every other class or member. The
 * player class hands out an activity object, which the caller passes to the provider's GetAppId
 * together with a callback proxy. The provider reads or creates the installation's identifier and
 * gives it to the proxy from a second thread.
 */
#include "Sdk/Identity/LocalJavaBridge.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Preferences.h"

#include <random>
#include <thread>

using namespace Engine;

namespace Sdk {
namespace {

constexpr std::string_view PROVIDER_CLASS_NAME = "com.ostrel.application.identity.provider.AppIdProvider";
constexpr std::string_view CALLBACK_INTERFACE_NAME = "com.ostrel.application.identity.provider.AppIdProviderCallback";

std::string InstallationId() {
    Preferences& preferences = Preferences::Current();
    std::string id = preferences.GetString(LocalJavaBridge::APP_ID_KEY);
    // An identifier is made only when none is stored; later calls return the saved one.
    if (id.empty()) {
        std::random_device random;
        // Each draw is padded to eight hex digits, so 0x1f becomes 0000001f and four 32-bit draws
        // give 32 characters.
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        preferences.SetString(LocalJavaBridge::APP_ID_KEY, id);
        preferences.Save();
    }
    return id;
}

// Refuses every member. The derived classes override what they support and fall back to this for
// the rest, so unknown names fail alike.
class EmptyClass : public IJavaClass {
public:
    std::shared_ptr<JavaObject> GetStatic(std::string_view field) override {
        throw KeyNotFoundException("The Java class has no static field {}", field);
    }

    void CallStatic(std::string_view method, const std::vector<std::shared_ptr<JavaObject>>& /*arguments*/) override {
        throw KeyNotFoundException("The Java class has no static method {} for these arguments", method);
    }
};

class PlayerClass final : public EmptyClass {
public:
    std::shared_ptr<JavaObject> GetStatic(std::string_view field) override {
        return field == "currentActivity" ? std::make_shared<JavaObject>() : EmptyClass::GetStatic(field);
    }
};

class ProviderClass final : public EmptyClass {
public:
    void CallStatic(std::string_view method, const std::vector<std::shared_ptr<JavaObject>>& arguments) override {
        // A call fits only with two arguments, the first not null and the second a proxy for the
        // callback interface. Anything else throws as an unknown method would.
        const bool fits = method == "GetAppId" && arguments.size() == 2 && arguments[0];
        const auto callback = fits ? std::dynamic_pointer_cast<JavaProxy>(arguments[1]) : nullptr;
        if (!callback || callback->InterfaceName() != CALLBACK_INTERFACE_NAME) {
            return EmptyClass::CallStatic(method, arguments);
        }
        // Joined at once, so that the number of frames a start takes does not depend on the system's scheduler.
        std::thread([callback, id = InstallationId()] { callback->Invoke("onSuccess", id); }).join();
    }
};

} // namespace

REGISTER_INTERFACE(IJavaBridge);
REGISTER_TYPE(LocalJavaBridge, IJavaBridge);

std::unique_ptr<IJavaClass> LocalJavaBridge::OpenClass(std::string_view name) {
    if (name == PLAYER_CLASS_NAME) {
        return std::make_unique<PlayerClass>();
    }
    if (name == PROVIDER_CLASS_NAME) {
        return std::make_unique<ProviderClass>();
    }
    throw KeyNotFoundException("There is no Java class {}", name);
}

} // namespace Sdk
