#pragma once

#include "Sdk/Identity/IJavaBridge.h"

namespace Sdk {

/// Stands in for the Java runtime with the two classes that the game opens: the player and the identity provider. The
/// provider answers from another thread, with a random identifier that it keeps for the installation.
class LocalJavaBridge final : public IJavaBridge {
public:
    static constexpr std::string_view APP_ID_KEY = "IdentityProvider.AppId";

    std::unique_ptr<IJavaClass> OpenClass(std::string_view name) override;
};

} // namespace Sdk
