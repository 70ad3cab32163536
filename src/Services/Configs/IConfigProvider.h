#pragma once

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Type.h"
#include "Services/Configs/Config.h"

#include <ranges>

namespace Trelvik::Configs {

/// Looks configs up by class or by identifier. It knows none until its start-up step has run; from then on they
/// last for the whole run.
class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;

    /// Null for an empty identifier. Throws `KeyNotFoundException` for an unknown one.
    virtual Config* Get(const std::string& uid) const = 0;
    virtual Config* TryGet(const std::string& uid) const = 0;

    /// Throws `InvalidCastException` for a config of another class.
    template <class T>
    T* Get(const std::string& uid) const {
        Config* config = Get(uid);
        if (config && !dynamic_cast<T*>(config)) {
            throw Engine::InvalidCastException("The config {} is not a {}", uid, Engine::TypeOf<T>().Name());
        }
        return dynamic_cast<T*>(config);
    }

    /// The typed config of exactly that class. Throws `KeyNotFoundException`.
    template <class T>
    T& Get() const {
        T* config = TryGet<T>();
        if (!config) {
            throw Engine::KeyNotFoundException("The config collection has no {}", Engine::TypeOf<T>().Name());
        }
        return *config;
    }

    template <class T>
    T* TryGet() const {
        return dynamic_cast<T*>(FindTyped(Engine::TypeOf<T>()));
    }

    /// A lazy range of every config that is a `T`, typed or not, in the collection's order.
    template <class T>
    auto GetAll() const {
        return All() | std::views::transform([](const auto& config) { return dynamic_cast<T*>(config.Get()); }) |
               std::views::filter([](const T* config) { return config != nullptr; });
    }

private:
    virtual Config* FindTyped(const Engine::Type& type) const = 0;
    virtual const std::vector<Engine::Ref<Config>>& All() const = 0;
};

} // namespace Trelvik::Configs
