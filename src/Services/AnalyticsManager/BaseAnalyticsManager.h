#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Type.h"
#include "Services/AnalyticsManager/IAnalyticsAdapter.h"

namespace Trelvik::AnalyticsManager {

/// Sends an event to the bound adapters, in binding order. One that throws keeps it from those after it.
class BaseAnalyticsManager {
public:
    /// Exact classes. Those without an adapter are skipped.
    using AdapterTypes = std::vector<const Engine::Type*>;

    static void Describe(Engine::Fields<BaseAnalyticsManager>& fields);
    static void Log(const std::string& name, const Parameters& parameters, const AdapterTypes& adapters);

    virtual ~BaseAnalyticsManager() = default;

    void ReportEvent(const std::string& name, Parameters parameters);
    void ReportEvent(const std::string& name, Parameters parameters, const AdapterTypes& adapters);
    void ReportAdRevenue(const std::string& platformID, double revenue, const std::string& networkName,
                         const std::string& adUnitId, const std::string& placement, const std::string& adType,
                         const AdapterTypes& adapters);

protected:
    /// Adds what every event carries, or replaces the parameters altogether.
    virtual void AddGeneralParameters(Parameters& parameters) = 0;

    Engine::OrderedMap<const Engine::Type*, Adapters::IAnalyticsAdapter*> _adapters;

private:
    void Construct(const std::vector<Adapters::IAnalyticsAdapter*>& adapters);
};

} // namespace Trelvik::AnalyticsManager
