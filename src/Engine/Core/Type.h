#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class CloneMap;
class DataReader;
class IReferences;
class Json;
class Resolver;
template <class T>
class Fields;

/// What the program knows about a class at run time. There is one for each class, so its address is a key. Bases,
/// fields and the rest are known only for classes that are registered or described (see Fields.h).
class Type {
public:
    /// A member that is stored in assets and saves, and copied into clones.
    struct Field {
        std::string name;
        std::function<void(void* owner, const DataReader&)> read;
        std::function<Json(const void* owner, IReferences*)> write;
        std::function<void(const void* from, void* to, const CloneMap&)> copy;
        /// Refuses, once the fields have been read, a value that leaves out what the class cannot do without. The
        /// reader is at the field, which may be absent. Empty unless the member is required.
        std::function<void(const void* owner, const DataReader&)> require;
    };

    /// A member function that data can call by name.
    struct Operation {
        std::string name;
        std::function<void(void* owner, const DataReader& argument)> call;
    };

    /// What a class declares for itself; its bases have their own.
    struct Members {
        std::vector<Field> fields;
        std::vector<Operation> operations;
        std::vector<std::function<void(void* owner, Resolver&)>> injections;
        std::function<void(void* owner)> afterRead;
        std::function<void(void* owner)> beforeWrite;
        /// For a component: the classes of the components that its object must carry beside it.
        std::vector<const Type*> neededComponents;
        std::vector<std::string> fileEndings;
        std::function<void(void* asset, const std::string& file)> readFile;
        void (*startUpHook)() = nullptr;
        const Type* typeArgument = nullptr;
    };

    static const Type& Of(const std::type_info& type);
    /// The registered classes of that short or full name.
    static std::vector<const Type*> Named(std::string_view name);
    /// Every registered class, in the order of their full names.
    static std::vector<const Type*> Registered();

    /// Without namespaces and enclosing classes.
    const std::string& Name() const { return _name; }
    const std::string& FullName() const { return _fullName; }

    /// Declared with `REGISTER_INTERFACE`, or by a class template's `Describe`. The name plays no part.
    bool IsInterface() const { return _isInterface; }
    bool IsRegistered() const { return _isRegistered; }
    /// The direct base that is not an interface, or null. Throws if a class has more than one, if an interface has one,
    /// or if it is abstract and neither registered nor described: that is how an interface that was not declared shows.
    const Type* BaseClass() const;
    /// Every interface of the type once, inherited ones included, depth first in the order declared. Throws where
    /// `BaseClass` would, for the type or any type on the way.
    std::vector<const Type*> Interfaces() const;
    /// Whether this is the other type, derives from it or implements it.
    bool Is(const Type& other) const;

    /// The address of the `base` part of an object of exactly this type, or null if it has none.
    void* Cast(void* object, const Type& base) const;

    /// False for an abstract or unregistered class.
    bool CanCreate() const { return _create != nullptr; }
    /// A new instance. Only a class that declares constructor parameters needs the resolver.
    std::shared_ptr<void> Create(Resolver* resolver = nullptr) const;

    const Members& OwnMembers() const { return _members; }
    /// Visits the members of every base, then the type's own, each with the part of the object they belong to.
    void ForEachPart(void* object, const std::function<void(const Members&, void* part)>& visit) const;

    bool operator==(const Type& other) const { return this == &other; }

    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

private:
    template <class T>
    friend class Fields;

    struct Base {
        const Type* type;
        void* (*upcast)(void*);
        /// Taken in for its fields alone: neither the base class nor an interface.
        bool isIncluded = false;
    };

    explicit Type(const std::type_info& type);
    void Register();
    [[noreturn]] void ThrowNeedsContainer() const;
    [[noreturn]] void ThrowUndeclaredInterface() const;
    [[noreturn]] void ThrowUnknownBase(const Type& base) const;

    std::string _fullName;
    std::string _name;
    bool _isRegistered = false;
    bool _isInterface = false;
    bool _isAbstract = false;
    bool _isDescribed = false;
    std::vector<Base> _bases;
    std::shared_ptr<void> (*_create)(Resolver*) = nullptr;
    Members _members;
};

template <class T>
const Type& TypeOf() {
    static const Type& type = Type::Of(typeid(T));
    return type;
}

/// The object's exact class.
template <class T>
const Type& TypeOf(const T& object) {
    return Type::Of(typeid(object));
}

/// An object of a class that is known only at run time. It shares the object's ownership, or borrows it.
class AnyObject {
public:
    AnyObject() = default;
    /// `object` points at an object of exactly that type.
    AnyObject(std::shared_ptr<void> object, const Type& type) : _object(std::move(object)), _type(&type) {}

    template <class T>
    AnyObject(const std::shared_ptr<T>& object) {
        if (object) {
            *this = Borrow(*object);
            _object = std::shared_ptr<void>(object, _object.get());
        }
    }

    /// Refers to an object that someone else keeps alive.
    template <class T>
    static AnyObject Borrow(const T& object) {
        const void* whole = &object;
        if constexpr (std::is_polymorphic_v<T>) {
            whole = dynamic_cast<const void*>(&object);
        }
        return {std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<void*>(whole)), TypeOf(object)};
    }

    explicit operator bool() const { return _object != nullptr; }
    void* Address() const { return _object.get(); }
    const Type& GetType() const { return *_type; }

    /// Null when it is empty or not a `T`.
    template <class T>
    std::shared_ptr<T> TryAs() const {
        void* part = _object ? _type->Cast(_object.get(), TypeOf<T>()) : nullptr;
        return part ? std::shared_ptr<T>(_object, static_cast<T*>(part)) : nullptr;
    }

    /// Null when it is empty. Throws `InvalidCastException` if it is not a `T`.
    template <class T>
    std::shared_ptr<T> As() const {
        std::shared_ptr<T> result = TryAs<T>();
        if (_object && !result) {
            ThrowNotA(TypeOf<T>());
        }
        return result;
    }

private:
    [[noreturn]] void ThrowNotA(const Type& wanted) const;

    std::shared_ptr<void> _object;
    const Type* _type = nullptr;
};

} // namespace Engine
