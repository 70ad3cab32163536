#pragma once

#include <string>

namespace UI::InfoDialog {

/// Shows short texts that float up and fade out. Several can show at once.
class ISystemMessageManager {
public:
    virtual ~ISystemMessageManager() = default;

    virtual void CreateMessage(const std::string& msg) = 0;
    virtual void CreateAttentionMessage(const std::string& msg) = 0;
};

namespace MessageExtension {

/// Tells why an ad could not be shown.
void NoAdAvailableMessage(ISystemMessageManager& messages);

} // namespace MessageExtension
} // namespace UI::InfoDialog
