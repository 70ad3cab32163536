/*
 * Registers the asset type with its two described fields, and builds record keys.
 */
#include "Services/SaveProgress/ProgressConfig.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::SaveProgress {

REGISTER_TYPE(ProgressConfig, Engine::Asset);

void ProgressConfig::Describe(Engine::Fields<ProgressConfig>& fields) {
    fields.Add("Name", &ProgressConfig::Name);
    fields.Add("SaveInterval", &ProgressConfig::SaveInterval);
}

std::string ProgressUtility::BuildKey(const std::string& name, const std::string& guid) {
    // An empty guid adds no dot: "Quest" stays "Quest", while "Quest" with "7" gives "Quest.7".
    return guid.empty() ? name : name + "." + guid;
}

} // namespace Trelvik::SaveProgress
