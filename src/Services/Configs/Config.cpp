#include "Services/Configs/Config.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Type.h"

namespace Trelvik::Configs {

REGISTER_INTERFACE(ITypedConfig);
REGISTER_TYPE(Config, Engine::Asset);
REGISTER_TYPE(TypedConfig, Config, ITypedConfig);
REGISTER_TYPE(ConfigCollection, Engine::Asset);

void Config::Describe(Engine::Fields<Config>& fields) {
    fields.Add("Guid", &Config::Guid);
}

namespace {

/// The file of the config, or its place in the list where it is written out there.
std::string FileOf(const Config& config, std::size_t index) {
    const std::string* path = Engine::Resources::Current().PathOf(config);
    return path ? *path + ".json" : fmt::format("Configs[{}]", index);
}

} // namespace

void ConfigCollection::Describe(Engine::Fields<ConfigCollection>& fields) {
    fields.Add("Configs", &ConfigCollection::Configs);
    fields.Add("isAutoValid", &ConfigCollection::isAutoValid);
    fields.AfterRead(&ConfigCollection::Check);
}

// Checked as the collection is read, so that the start refuses what the config provider could not index.
void ConfigCollection::Check() {
    for (std::size_t i = 0; i < Configs.size(); ++i) {
        if (!Configs[i]) {
            throw Engine::FieldException(fmt::format("Configs[{}]", i),
                                         "the entry is empty: name a config there, or take the entry out");
        }
        // A config of a typed class is the one that the game looks up by that class.
        for (std::size_t earlier = 0; earlier < i && dynamic_cast<const ITypedConfig*>(Configs[i].Get()); ++earlier) {
            if (&Engine::TypeOf(*Configs[earlier]) == &Engine::TypeOf(*Configs[i])) {
                throw Engine::FieldException("Configs", "{} and {} are both a {}, which there is one of",
                                             FileOf(*Configs[earlier], earlier), FileOf(*Configs[i], i),
                                             Engine::TypeOf(*Configs[i]).Name());
            }
        }
    }
    // Saves refer to a config by its identifier, so one that two share would be read back as the wrong one.
    for (std::size_t i = 0; i < Configs.size(); ++i) {
        for (std::size_t earlier = 0; earlier < i && Configs[i]; ++earlier) {
            if (Configs[earlier] && Configs[earlier]->Guid.ToString() == Configs[i]->Guid.ToString()) {
                throw Engine::FieldException(
                    "Configs", "{} and {} have the same identifier, {}; give each config a Guid of its own",
                    FileOf(*Configs[earlier], earlier), FileOf(*Configs[i], i), Configs[i]->Guid.ToString());
            }
        }
    }
}

} // namespace Trelvik::Configs
