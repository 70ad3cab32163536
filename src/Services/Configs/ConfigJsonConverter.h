#pragma once

#include "Engine/Assets/DataReader.h"
#include "Services/Configs/IConfigProvider.h"

namespace Trelvik::Configs {

/// Lets a saved record refer to configs, by their identifiers. One that no longer exists reads back as none.
class ConfigJsonConverter final : public Engine::IReferences {
public:
    explicit ConfigJsonConverter(const IConfigProvider& configProvider) : _configProvider(&configProvider) {}

    bool CanRead() const { return true; }
    bool CanWrite() const { return true; }

    Engine::Json WriteJson(const Config& value) const { return value.Guid.Value(); }
    Config* ReadJson(const Engine::DataReader& reader) const;

private:
    Engine::Object* Read(const Engine::DataReader& data, Engine::ReferenceKind kind) override;
    Engine::Json Write(const Engine::Object& object) override;

    const IConfigProvider* _configProvider;
};

} // namespace Trelvik::Configs
