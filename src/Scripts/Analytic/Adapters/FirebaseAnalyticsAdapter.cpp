/*
 * Logs game events with typed parameters. ReportEvent goes through the keys of the event's JSON
 * and lets ToParameter choose a type for each value, then sends the whole list in one call.
 */
#include "Scripts/Analytic/Adapters/FirebaseAnalyticsAdapter.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"

namespace Analytic::Adapters {

using namespace Engine;
using namespace Trelvik;

namespace {

Sdk::IEventLogSdk::Parameter ToParameter(const std::string& name, const Json& value) {
    // Tested before IsNumber so that whole values stay integers: 3 goes out as an integer, 0.5 as
    // a floating-point number.
    if (value.IsInteger()) {
        return {name, value.Integer()};
    }
    if (value.IsNumber()) {
        return {name, value.Number()};
    }
    if (value.IsBool()) {
        // Flags are sent as words, not as 1 and 0.
        return {name, value.Bool() ? "True" : "False"};
    }
    // Whatever is left, such as a nested object, is flattened to text.
    return {name, value.IsText() ? value.Text() : value.ToString()};
}

} // namespace

REGISTER_TYPE(FirebaseAnalyticsAdapter, AnalyticsManager::Adapters::IAnalyticsAdapter,
              Initilization::IInitializableSync);

void FirebaseAnalyticsAdapter::Describe(Fields<FirebaseAnalyticsAdapter>& fields) {
    fields.Inject(&FirebaseAnalyticsAdapter::_sdk);
}

void FirebaseAnalyticsAdapter::ReportEvent(Text name, const AnalyticsManager::Parameters& parameters) {
    std::vector<Sdk::IEventLogSdk::Parameter> typed;
    for (const std::string& key : parameters.Keys()) {
        typed.push_back(ToParameter(key, *parameters.Find(key)));
    }
    _sdk->LogEvent(name, typed);
}

void FirebaseAnalyticsAdapter::SendAdRevenue(Text, double, Text, Text, Text, Text) {
    Log::Warning("[FirebaseAnalyticsAdapter] SendAdRevenue - Not Implemented");
}

} // namespace Analytic::Adapters
