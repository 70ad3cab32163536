/*
 * Keeps the loaded configs in three forms: a list in collection order for `GetAll`, a map by
 * identifier, and a map by class for the typed ones.
 */
#pragma once

#include "Services/Configs/IConfigProvider.h"
#include "Services/Initilization/IInitializable.h"

#include <unordered_map>

namespace Trelvik::Configs {

/// Loads the resource "Config Collection" and indexes its configs.
class ConfigProvider final : public IConfigProvider, public Initilization::IInitializableAsync {
public:
    static constexpr const char* COLLECTION = "Config Collection";

    Engine::Task<> Initialize(Engine::Delegate<float> progress) override;

    using IConfigProvider::Get;
    using IConfigProvider::TryGet;
    // Overriding these hides the base's templates of the same names, which the using-declarations
    // above bring back for callers that hold a `ConfigProvider`.
    Config* Get(const std::string& uid) const override;
    Config* TryGet(const std::string& uid) const override;

private:
    Config* FindTyped(const Engine::Type& type) const override;
    const std::vector<Engine::Ref<Config>>& All() const override { return _configs; }
    void Index(Config& config);

    std::vector<Engine::Ref<Config>> _configs;
    std::unordered_map<std::string, Engine::Ref<Config>> _configsById;
    // Keyed by the address of the exact class's `Type`, so asking for a base class does not find a
    // derived config.
    std::unordered_map<const Engine::Type*, Engine::Ref<Config>> _configsByType;
};

} // namespace Trelvik::Configs
