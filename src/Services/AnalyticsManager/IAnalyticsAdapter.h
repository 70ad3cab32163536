#pragma once

#include "Engine/Assets/Json.h"

namespace Trelvik::AnalyticsManager {

/// An event's parameters: an object of texts, flags and numbers, in the order they were added.
using Parameters = Engine::Json;

namespace Adapters {

class IAdapter {
public:
    virtual ~IAdapter() = default;
};

/// Connects the game's events to one outside service. What it does with them before it is ready is its own affair.
class IAnalyticsAdapter : public IAdapter {
public:
    using Text = const std::string&;

    virtual bool IsInitialized() const = 0;
    virtual void ReportEvent(Text name, const Parameters& parameters) = 0;
    virtual void SendAdRevenue(Text platformID, double revenue, Text networkName, Text adUnitId, Text placement,
                               Text adType) = 0;
};

} // namespace Adapters
} // namespace Trelvik::AnalyticsManager
