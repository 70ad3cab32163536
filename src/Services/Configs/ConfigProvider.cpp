/*
 * Loads the config collection across frames, then indexes each config by identifier and, if typed,
 * by class. Lookups read only those indexes, so they find nothing until `Initialize` has filled
 * them. An empty entry or a duplicate ends the start-up step with an exception.
 */
#include "Services/Configs/ConfigProvider.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Fields.h"
#include "Engine/Tasks/Waits.h"

namespace Trelvik::Configs {

using namespace Engine;

REGISTER_INTERFACE(IConfigProvider);
REGISTER_TYPE(ConfigProvider, IConfigProvider, Initilization::IInitializableAsync);

Task<> ConfigProvider::Initialize(Delegate<float> progress) {
    const auto request = Resources::Current().LoadAsync(COLLECTION);
    while (!request->IsDone()) {
        co_await NextFrame();
        progress(request->Progress());
    }

    // The cast of a null asset is null too, so one check covers both a missing resource and one of
    // another class.
    const auto* collection = dynamic_cast<ConfigCollection*>(request->GetAsset());
    if (!collection) {
        throw DataException("The resource \"{}\" is missing or is not a ConfigCollection", COLLECTION);
    }
    for (const Ref<Config>& config : collection->Configs) {
        if (!config) {
            // Each earlier entry was appended to `_configs`, so its size is this entry's position:
            // after two good ones it is 2, counted from zero.
            throw DataException("Entry {} of \"{}\" is empty", _configs.size(), COLLECTION);
        }
        Index(*config);
    }
}

void ConfigProvider::Index(Config& config) {
    if (!_configsById.emplace(config.Guid.ToString(), config).second) {
        throw DuplicateKeyException("{} has the identifier of another config", config.Name());
    }
    _configs.emplace_back(config);
    // Only the exact class counts, so a typed config and one of a class derived from it can both
    // be present.
    if (dynamic_cast<ITypedConfig*>(&config) && !_configsByType.emplace(&TypeOf(config), config).second) {
        throw DuplicateKeyException("\"{}\" holds more than one {}", COLLECTION, TypeOf(config).Name());
    }
}

Config* ConfigProvider::Get(const std::string& uid) const {
    Config* config = TryGet(uid);
    if (!config && !uid.empty()) {
        throw KeyNotFoundException("There is no config with the identifier {}", uid);
    }
    return config;
}

Config* ConfigProvider::TryGet(const std::string& uid) const {
    const auto found = _configsById.find(uid);
    return found == _configsById.end() ? nullptr : found->second.Get();
}

Config* ConfigProvider::FindTyped(const Type& type) const {
    const auto found = _configsByType.find(&type);
    return found == _configsByType.end() ? nullptr : found->second.Get();
}

} // namespace Trelvik::Configs
