#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Type.h"

#include <span>

namespace Engine {

class Container;

/// Objects that one request offers beside the bindings. They are matched by type, before any binding.
using ExtraArguments = std::vector<AnyObject>;

/// Supplies the dependencies of one object.
class Resolver {
public:
    /// A parameter taken by const reference receives a value.
    template <class T>
    using Result = std::conditional_t<std::is_const_v<std::remove_reference_t<T>>, std::remove_cvref_t<T>, T>;

    Resolver(Container& container, const Type* asker, std::span<const AnyObject> extras)
        : _container(container), _asker(asker), _extras(extras) {}

    /// - `Service*` or `Service&`: the single instance, which outlives every scene object and task.
    /// - `Ref<Service>`: a single instance that is a component.
    /// - `std::shared_ptr<Service>`: also takes a transient binding, whose new instance the asker then owns.
    /// - `std::vector<Service*>`: every single instance bound as that type, in binding order.
    /// - a class that names a `Dependency`: one constructed from a pointer to that service.
    /// - any other type: a copy of the extra argument of that type.
    template <class T>
    Result<T> Get() {
        if constexpr (std::is_reference_v<Result<T>>) {
            return *Get<std::remove_reference_t<T>*>();
        } else {
            return Supply(std::type_identity<Result<T>>());
        }
    }

private:
    enum class Holding { Borrows, Owns };

    AnyObject Resolve(const Type& type, Holding holding);
    std::vector<AnyObject> ResolveAll(const Type& type);

    template <class T>
    T Supply(std::type_identity<T>) {
        if constexpr (requires { typename T::Dependency; }) {
            return T(Get<typename T::Dependency*>());
        } else {
            return *Resolve(TypeOf<T>(), Holding::Owns).template As<T>();
        }
    }
    template <class T>
    T* Supply(std::type_identity<T*>) {
        return Resolve(TypeOf<T>(), Holding::Borrows).template As<T>().get();
    }
    template <class T>
    Ref<T> Supply(std::type_identity<Ref<T>>) {
        return Get<T*>();
    }
    template <class T>
    std::shared_ptr<T> Supply(std::type_identity<std::shared_ptr<T>>) {
        return Resolve(TypeOf<T>(), Holding::Owns).template As<T>();
    }
    template <class T>
    std::vector<T*> Supply(std::type_identity<std::vector<T*>>) {
        std::vector<T*> all;
        for (const AnyObject& instance : ResolveAll(TypeOf<T>())) {
            all.push_back(instance.As<T>().get());
        }
        return all;
    }

    Container& _container;
    const Type* _asker;
    std::span<const AnyObject> _extras;
};

} // namespace Engine
