#pragma once

#include "Engine/Core/Fields.h"

namespace Engine {
class SceneObject;
class Sprite;
} // namespace Engine

namespace Trelvik::Configs {

/// One aspect of a `CompositeConfig`, found there by its class.
class ICompositeConfigPart {
public:
    virtual ~ICompositeConfigPart() = default;
};

/// A part that holds one value.
template <class T>
class TypedValue : public ICompositeConfigPart {
public:
    static void Describe(Engine::Fields<TypedValue>& fields) {
        fields.template Extends<ICompositeConfigPart>();
        fields.Add("Value", &TypedValue::Value);
    }

    operator const T&() const { return Value; }

    T Value{};

protected:
    TypedValue() = default;
};

/// The value of a part that may be absent: false, zero or nothing then.
template <class T>
T ValueOf(const TypedValue<T>* part) {
    return part ? part->Value : T{};
}

class Bool : public TypedValue<bool> {};
class Int : public TypedValue<int> {};
class IntValue : public Int {};
class Float : public TypedValue<float> {};
class String : public TypedValue<std::string> {};
class Icon : public TypedValue<Engine::Ref<Engine::Sprite>> {};
class Model : public TypedValue<Engine::Ref<Engine::SceneObject>> {};
class Bestseller : public ICompositeConfigPart {};
class Notification : public ICompositeConfigPart {};

/// A field made of parts, at most one of each class, that asks its parent for those it lacks.
class CompositeConfig {
public:
    static void Describe(Engine::Fields<CompositeConfig>& fields);

    CompositeConfig() = default;
    /// The parent must outlive it.
    explicit CompositeConfig(const CompositeConfig* parent) : _parent(parent) {}

    CompositeConfig& SetParent(const CompositeConfig* parent);
    /// Replaces an earlier part of the same class.
    CompositeConfig& Add(std::shared_ptr<ICompositeConfigPart> part);

    /// The part of exactly that class, or null.
    template <class T>
    T* TryGet() const {
        if (const auto* part = _dictionary.Find(&Engine::TypeOf<T>())) {
            return static_cast<T*>(part->get());
        }
        return _parent ? _parent->TryGet<T>() : nullptr;
    }
    template <class T>
    T* Get() const {
        return TryGet<T>();
    }

    /// Its own pairs of class and part.
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

private:
    void OnAfterDeserialize();

    std::vector<std::shared_ptr<ICompositeConfigPart>> parts;
    const CompositeConfig* _parent = nullptr;
    Engine::OrderedMap<const Engine::Type*, std::shared_ptr<ICompositeConfigPart>> _dictionary;
};

} // namespace Trelvik::Configs
