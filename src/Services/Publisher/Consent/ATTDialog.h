#pragma once

#include <functional>

namespace Vexa {

enum class ATTManagerAuthorizationStatus { NotDetermined, Authorised, Denied, Restricted };

/// The system's dialog that authorises tracking. Only iOS has one; elsewhere tracking counts as authorised.
namespace ATTDialog {

using StatusCallback = std::function<void(ATTManagerAuthorizationStatus)>;

inline void GetStatus(const StatusCallback& callback) {
    if (callback) {
        callback(ATTManagerAuthorizationStatus::Authorised);
    }
}

inline void RequestAuthorization(const StatusCallback& callback) {
    GetStatus(callback);
}

inline void OpenSettings() {}

} // namespace ATTDialog
} // namespace Vexa
