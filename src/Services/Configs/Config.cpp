#include "Services/Configs/Config.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::Configs {

REGISTER_INTERFACE(ITypedConfig);
REGISTER_TYPE(Config, Engine::Asset);
REGISTER_TYPE(TypedConfig, Config, ITypedConfig);
REGISTER_TYPE(ConfigCollection, Engine::Asset);

void Config::Describe(Engine::Fields<Config>& fields) {
    fields.Add("Guid", &Config::Guid);
}

void ConfigCollection::Describe(Engine::Fields<ConfigCollection>& fields) {
    fields.Add("Configs", &ConfigCollection::Configs);
    fields.Add("isAutoValid", &ConfigCollection::isAutoValid);
}

} // namespace Trelvik::Configs
