#pragma once

#include "Events/DisposableActions/DisposableAction.h"

namespace Trelvik::IntenetConnection {

/// Tells whether the device can reach the internet.
class IInternetConnectionManager {
public:
    virtual ~IInternetConnectionManager() = default;

    /// False until a probe has succeeded.
    virtual bool IsConnected() const = 0;
    virtual DisposableActions::DisposableAction<>& ConnectionStateChanged() = 0;
};

} // namespace Trelvik::IntenetConnection
