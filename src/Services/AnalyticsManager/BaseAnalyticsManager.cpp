/*
 * Fans events and ad revenue out to the analytics adapters, which are filed by their exact class
 * when they are injected. Callers may name the classes to reach or, for events, leave them out to
 * reach every bound adapter. Events pass through AddGeneralParameters of the derived class first;
 * ad revenue goes out as given.
 */
#include "Services/AnalyticsManager/BaseAnalyticsManager.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"

namespace Trelvik::AnalyticsManager {

using namespace Engine;

REGISTER_INTERFACE(Adapters::IAdapter);
REGISTER_INTERFACE(Adapters::IAnalyticsAdapter, Adapters::IAdapter);

void BaseAnalyticsManager::Describe(Fields<BaseAnalyticsManager>& fields) {
    fields.Inject(&BaseAnalyticsManager::Construct);
}

void BaseAnalyticsManager::Construct(const std::vector<Adapters::IAnalyticsAdapter*>& adapters) {
    // TypeOf gets the object and not the pointer's declared type, so the key is the concrete class
    // that callers list in AdapterTypes.
    for (Adapters::IAnalyticsAdapter* adapter : adapters) {
        _adapters.Add(&TypeOf(*adapter), adapter);
    }
}

void BaseAnalyticsManager::ReportEvent(const std::string& name, Parameters parameters) {
    // The keys of the map serve as the list of targets, so both overloads share one path and the
    // general parameters are added once.
    ReportEvent(name, std::move(parameters), _adapters.Keys());
}

void BaseAnalyticsManager::ReportEvent(const std::string& name, Parameters parameters, const AdapterTypes& adapters) {
    // Works on this call's own copy, before the loop, so the adapters all get the same set and the
    // caller's parameters stay as they were.
    AddGeneralParameters(parameters);
    for (const Type* type : adapters) {
        if (auto* const* adapter = _adapters.Find(type)) {
            (*adapter)->ReportEvent(name, parameters);
        }
    }
}

void BaseAnalyticsManager::ReportAdRevenue(const std::string& platformID, double revenue,
                                           const std::string& networkName, const std::string& adUnitId,
                                           const std::string& placement, const std::string& adType,
                                           const AdapterTypes& adapters) {
    for (const Type* type : adapters) {
        if (auto* const* adapter = _adapters.Find(type)) {
            (*adapter)->SendAdRevenue(platformID, revenue, networkName, adUnitId, placement, adType);
        }
    }
}

// Only writes to the log and sends nothing. The names are those requested, whether or not an
// adapter is bound for them.
void BaseAnalyticsManager::Log(const std::string& name, const Parameters& parameters, const AdapterTypes& adapters) {
    Json names = Json::Array();
    for (const Type* type : adapters) {
        names.Append(type->Name());
    }
    Engine::Log::Info("Report event \"{0}\"\nwith parameters ({1}):\n{2}\nto:\n{3}", name, parameters.Keys().size(),
                      parameters.ToString(Json::Layout::Indented), names.ToString(Json::Layout::Indented));
}

} // namespace Trelvik::AnalyticsManager
