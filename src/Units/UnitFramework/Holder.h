#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Type.h"

#include <any>

namespace Mabrion::UnitFramework {

/// Whoever holds a unit or an ability off or on: any object, named by its address. It is only ever compared, so it
/// need not stay alive.
class Holder {
public:
    Holder(std::nullptr_t = nullptr) {}

    template <class T>
        requires std::is_class_v<T>
    Holder(const T* object) {
        if (object) {
            *this = Identify(*object);
        }
    }

    /// One that equals every holder of an equal value.
    template <std::equality_comparable T>
    static Holder OfValue(T value) {
        Holder holder;
        holder._type = &Engine::TypeOf<T>();
        holder._key = std::move(value);
        holder._hasSameKey = [](const std::any& first, const std::any& second) {
            return std::any_cast<const T&>(first) == std::any_cast<const T&>(second);
        };
        return holder;
    }

    bool IsEngineObject() const { return _key.type() == typeid(Engine::ObjectHandle); }
    /// Null for the null holder.
    const Engine::Type* GetType() const { return _type; }

    bool operator==(const Holder& other) const {
        return _key.type() == other._key.type() && (!_key.has_value() || _hasSameKey(_key, other._key));
    }

private:
    template <class T>
    static Holder Identify(const T& object) {
        const Engine::AnyObject whole = Engine::AnyObject::Borrow(object);
        Holder holder = OfValue(whole.Address());
        if constexpr (std::is_polymorphic_v<T>) {
            // An address may be used again; an instance id never is.
            if (const auto* engineObject = dynamic_cast<const Engine::Object*>(&object)) {
                holder = OfValue(engineObject->Handle());
            }
        }
        holder._type = &whole.GetType();
        return holder;
    }

    const Engine::Type* _type = nullptr;
    std::any _key;
    bool (*_hasSameKey)(const std::any&, const std::any&) = nullptr;
};

/// Deactivators or activators, each once: the engine objects, and apart from them the plain ones.
class HolderList {
public:
    bool Contains(const Holder& holder) const;
    int Count() const { return int(_engineObjects.size() + _plainObjects.size()); }
    /// The engine objects first.
    std::vector<Holder> All() const;
    std::vector<std::string> PlainTypeNames() const;

    // Each returns whether the list has changed.
    bool Add(const Holder& holder);
    bool RemoveSwapBack(const Holder& holder);
    bool RemoveKeepingOrder(const Holder& holder);

    void ClearEngineObjects() { _engineObjects.clear(); }

private:
    std::vector<Holder>& ListFor(const Holder& holder);

    std::vector<Holder> _engineObjects;
    std::vector<Holder> _plainObjects;
};

} // namespace Mabrion::UnitFramework
