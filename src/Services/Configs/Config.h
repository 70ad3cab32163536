#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Events/Utility/UniqueIdentifier/UniqueIdentifier.h"

namespace Trelvik::Configs {

/// An asset of tunable data. Saves refer to one by its identifier.
class Config : public Engine::Asset {
public:
    static void Describe(Engine::Fields<Config>& fields);

    Utility::UniqueIdentifier::UniqueIdentifier Guid;

protected:
    Config() = default;
};

/// Marks a config that exists once, and is fetched by its class.
class ITypedConfig {
public:
    virtual ~ITypedConfig() = default;
};

class TypedConfig : public Config, public ITypedConfig {
protected:
    TypedConfig() = default;
};

/// The list of every config that ships. One in which two configs have the same identifier is refused as it loads.
class ConfigCollection final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<ConfigCollection>& fields);

    std::vector<Engine::Ref<Config>> Configs;

private:
    void Check();

    bool isAutoValid = true;
};

} // namespace Trelvik::Configs
