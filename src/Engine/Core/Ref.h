#pragma once

#include "Engine/Core/Object.h"

#include <functional>
#include <type_traits>
#include <typeinfo>

namespace Engine {
namespace Detail {

[[noreturn]] void ThrowMissingReference(bool wasSet);
[[noreturn]] void ThrowNotAnObject(const std::type_info& type);

} // namespace Detail

/// The way to keep an engine object beyond the current call. Tests false once the object is destroyed, and throws
/// `MissingReferenceException` if it is followed then. `T` may be an interface that the object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : _object(object), _handle(object ? HandleOf(*object) : ObjectHandle()) {}

    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : _object(other.Get()), _handle(other.Handle()) {}

    explicit operator bool() const { return _handle.IsAlive(); }

    // The analyzer cannot see that the handle tests false once the object is deleted, and so takes the pointer to be
    // followed after that.

    /// The object, or null if there is none any more.
    T* Get() const { return _handle.IsAlive() ? _object : nullptr; } // NOLINT(clang-analyzer-cplusplus.NewDelete)
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_handle.IsAlive()) {
            Detail::ThrowMissingReference(_handle.IsGone());
        }
        return _object; // NOLINT(clang-analyzer-cplusplus.NewDelete)
    }

    ObjectHandle Handle() const { return _handle; }

    /// Compares identities, which outlast the objects: a stale `Ref` still finds its entry in a map.
    bool operator==(const Ref& other) const { return _handle == other._handle; }

private:
    static ObjectHandle HandleOf(T& object) {
        if constexpr (std::is_convertible_v<T*, const Object*>) {
            return static_cast<const Object&>(object).Handle();
        } else if (const auto* base = dynamic_cast<const Object*>(&object)) {
            return base->Handle();
        } else {
            Detail::ThrowNotAnObject(typeid(object));
        }
    }

    T* _object = nullptr;
    ObjectHandle _handle;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return ref.Handle().Id(); }
};
