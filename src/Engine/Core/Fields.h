#pragma once

#include "Engine/Assets/Codec.h"
#include "Engine/Core/Type.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Tasks/Task.h"

#include <concepts>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

/// Makes a class and its direct bases known to the engine. Write it once, in the class's source file:
///
///     REGISTER_TYPE(Pickup, Engine::Behaviour, ICollectable);
///
/// An interface is declared as one, with the interfaces it extends, in its own source file or else in one of its
/// package's:
///
///     REGISTER_INTERFACE(ICollectable);
///
/// A class has one base class and any number of interfaces, and only this declaration tells an interface from a
/// class; the name plays no part. A record that is only ever a field's value needs just its `Describe`.
#define REGISTER_TYPE(...) REGISTER_TYPE_NUMBERED(__COUNTER__, Register, __VA_ARGS__)
#define REGISTER_INTERFACE(...) REGISTER_TYPE_NUMBERED(__COUNTER__, RegisterInterface, __VA_ARGS__)
#define REGISTER_TYPE_NUMBERED(number, how, ...) REGISTER_TYPE_AS(number, how, __VA_ARGS__)
#define REGISTER_TYPE_AS(number, how, ...)                                                                             \
    [[maybe_unused]] static const bool registration##number = ::Engine::Detail::how<__VA_ARGS__>()

namespace Engine {
namespace Detail {

template <class T>
constexpr bool IS_REF = false;
template <class T>
constexpr bool IS_REF<Ref<T>> = true;

template <class T>
constexpr bool IS_LIST = false;
template <class T>
constexpr bool IS_LIST<std::vector<T>> = true;

template <class T>
constexpr bool IS_FLOAT_VECTOR = false;
template <int Size>
constexpr bool IS_FLOAT_VECTOR<glm::vec<Size, float>> = true;

template <class Value>
bool IsWithin(const Value& value, float min, float max) {
    if constexpr (std::floating_point<Value>) {
        return value >= min && value <= max;
    } else {
        for (int i = 0; i < Value::length(); ++i) {
            if (!(value[i] >= min && value[i] <= max)) {
                return false;
            }
        }
        return true;
    }
}

/// Fails at the field unless the value is there: a reference that is set, a text or a list that is not empty, in a
/// list of references each one set, and an enumerator that the document names.
template <class Value>
void RequireGiven(const Value& value, const DataReader& data) {
    if constexpr (std::is_enum_v<Value>) {
        // Every value of the field is some enumerator, so only the document can tell whether one was chosen.
        if (data.Value().IsNull()) {
            std::string choices;
            for (const std::string_view name : ENUM_NAMES<Value>) {
                choices.append(choices.empty() || name.empty() ? "" : ", ").append(name);
            }
            data.Fail("expected one of " + choices);
        }
    } else if constexpr (IS_REF<Value>) {
        if (!value) {
            data.Fail("expected a reference");
        }
    } else if constexpr (std::is_same_v<Value, std::string>) {
        if (value.empty()) {
            data.Fail("expected a text that is not empty");
        }
    } else {
        static_assert(IS_LIST<Value>, "A required member is an enumerator, a reference, a text or a list");
        if (value.empty()) {
            data.Fail("expected at least one element");
        }
        if constexpr (IS_REF<typename Value::value_type>) {
            const std::vector<DataReader> elements = data.Elements();
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (!value[i]) {
                    (i < elements.size() ? elements[i] : data).Fail("expected a reference");
                }
            }
        }
    }
}

} // namespace Detail

/// What a class's `static void Describe(Fields<Class>&)` fills in. That one declaration serves loading, cloning,
/// saving and injection. A base class describes its own members.
template <class T>
class Fields {
public:
    /// A member that is read from assets and saves, written to saves and copied into clones.
    template <class Value, class Owner>
    void Add(std::string name, Value Owner::*member) {
        Own().fields.push_back({
            std::move(name),
            [member](void* owner, const DataReader& data) { Codec<Value>::Read(data, Self(owner).*member); },
            [member](const void* owner, IReferences* references) {
                return Codec<Value>::Write(static_cast<const T*>(owner)->*member, references);
            },
            [member](const void* from, void* to, const CloneMap& clones) {
                Codec<Value>::Copy(static_cast<const T*>(from)->*member, Self(to).*member, clones);
            },
        });
    }

    /// A member that an asset cannot leave out, such as a template that the game clones or the kind of a thing. One
    /// that is absent, null or empty, or a list that holds an empty reference, is refused as the asset is read, naming
    /// the field.
    template <class Value, class Owner>
    void Required(std::string name, Value Owner::*member) {
        Add(std::move(name), member);
        Own().fields.back().require = [member](const void* owner, const DataReader& data) {
            Detail::RequireGiven(static_cast<const T*>(owner)->*member, data);
        };
    }

    /// A whole number that is read only from `min` to `max`, for one that sizes what is made of it: a number far
    /// beyond any that content needs would otherwise take all the memory there is.
    template <std::integral Value, class Owner>
    void Add(std::string name, Value Owner::*member, Value min, Value max) {
        Add(std::move(name), member);
        Own().fields.back().read = [member, min, max](void* owner, const DataReader& data) {
            Self(owner).*member = static_cast<Value>(data.Integer(min, max));
        };
    }

    /// A real number, or a vector of them, whose every number is read only from `min` to `max`: for a length, a time, a
    /// size or a speed, where a number far beyond any that content needs would make a frame spin, a fight endless or
    /// the physics stall.
    template <class Value, class Owner>
        requires std::floating_point<Value> || Detail::IS_FLOAT_VECTOR<Value>
    void Add(std::string name, Value Owner::*member, std::type_identity_t<float> min, std::type_identity_t<float> max) {
        Add(std::move(name), member);
        Own().fields.back().read = [member, min, max](void* owner, const DataReader& data) {
            Value value{};
            Codec<Value>::Read(data, value);
            if (!Detail::IsWithin(value, min, max)) {
                data.Fail(fmt::format("expected a number from {} to {}", min, max));
            }
            Self(owner).*member = value;
        };
    }

    /// Members that the container fills, in this order. `Resolver::Get` lists the types they can have. A member
    /// function is called instead, with a dependency for each parameter.
    template <class... Members>
    void Inject(Members... members) {
        (Own().injections.push_back(
             [members](void* owner, Resolver& resolver) { InjectMember(Self(owner), members, resolver); }),
         ...);
    }

    /// The container constructs the class with these dependencies.
    template <class... Parameters>
    void Constructor() {
        Described()._create = [](Resolver* resolver) -> std::shared_ptr<void> {
            if (!resolver) {
                Described().ThrowNeedsContainer();
            }
            return std::apply(
                [](auto&&... values) { return std::make_shared<T>(std::forward<decltype(values)>(values)...); },
                std::tuple<Resolver::Result<Parameters>...>{resolver->Get<Parameters>()...});
        };
    }

    /// A member function, with at most one parameter, that wired events and animation events can call by name.
    template <class Result, class Owner, class... Parameter>
        requires(sizeof...(Parameter) <= 1)
    void Operation(std::string name, Result (Owner::*method)(Parameter...)) {
        Own().operations.push_back(
            {std::move(name), [method](void* owner, [[maybe_unused]] const DataReader& argument) {
                 Detail::CallDetached(method, &Self(owner), argument.As<std::decay_t<Parameter>>()...);
             }});
    }

    /// Called once the fields have been read or copied. Objects that they refer to may not be complete yet.
    void AfterRead(void (T::*method)()) {
        Own().afterRead = [method](void* owner) { (Self(owner).*method)(); };
    }

    /// For a component that follows others on its object from its first callback on: a template that leaves one of
    /// them out is refused as it is read, with the component's field, not once the game plays.
    template <class... Components>
    void Needs() {
        (Own().neededComponents.push_back(&TypeOf<Components>()), ...);
    }

    /// Called before the fields are written or copied.
    void BeforeWrite(void (T::*method)()) {
        Own().beforeWrite = [method](void* owner) { (Self(owner).*method)(); };
    }

    /// Makes this asset class the one for files with that ending, such as ".wav". Call it once for each ending.
    void FileFormat(std::string ending, void (T::*read)(const std::string& file)) {
        Own().fileEndings.push_back(std::move(ending));
        Own().readFile = [read](void* asset, const std::string& file) { (Self(asset).*read)(file); };
    }

    /// Runs once in each run of the application, after the first scene has loaded.
    void StartUpHook(void (*hook)()) { Own().startUpHook = hook; }

    /// Makes a class template's argument known at run time.
    template <class Argument>
    void TypeArgument() {
        Own().typeArgument = &TypeOf<Argument>();
    }

    /// Makes every instantiation of a class template an interface. Other interfaces use `REGISTER_INTERFACE`.
    void Interface() { Described()._isInterface = true; }

    /// Names direct bases. For class templates and header-only interfaces, which cannot use `REGISTER_TYPE`.
    template <class... Bases>
    void Extends() {
        static_assert((std::is_base_of_v<Bases, T> && ...), "The class does not derive from a base that it names");
        (Described()._bases.push_back(
             {&Fields<Bases>::Complete(),
              [](void* object) -> void* { return static_cast<Bases*>(static_cast<T*>(object)); }}),
         ...);
    }

    /// Takes in a direct base that is only a record of fields, such as a model's root part: its fields are the
    /// class's own, ahead of those that `Describe` adds, but it is neither the base class nor an interface.
    template <class Part>
    void Includes() {
        static_assert(std::is_base_of_v<Part, T>, "The class does not derive from the record that it includes");
        Described()._bases.push_back({&Fields<Part>::Complete(),
                                      [](void* object) -> void* { return static_cast<Part*>(static_cast<T*>(object)); },
                                      true});
    }

    /// The class's type, with its `Describe` applied.
    static const Type& Complete() {
        [[maybe_unused]] static const bool once = [] {
            Described()._isAbstract = std::is_abstract_v<T>;
            if constexpr (requires(Fields& fields) { T::Describe(fields); }) {
                Described()._isDescribed = true;
                Fields fields;
                T::Describe(fields);
            }
            return true;
        }();
        return Described();
    }

    template <class... Bases>
    static void Register() {
        Fields().Extends<Bases...>();
        Complete();
        if constexpr (std::is_default_constructible_v<T>) {
            if (!Described()._create) {
                Described()._create = [](Resolver*) -> std::shared_ptr<void> { return std::make_shared<T>(); };
            }
        }
        Described().Register();
    }

private:
    static Type& Described() { return const_cast<Type&>(TypeOf<T>()); }
    static Type::Members& Own() { return Described()._members; }
    static T& Self(void* owner) { return *static_cast<T*>(owner); }

    template <class Value, class Owner>
        requires std::is_object_v<Value>
    static void InjectMember(T& owner, Value Owner::*member, Resolver& resolver) {
        owner.*member = resolver.Get<Value>();
    }

    template <class Owner, class... Parameters>
    static void InjectMember(T& owner, void (Owner::*method)(Parameters...), Resolver& resolver) {
        std::apply([&](auto&&... values) { (owner.*method)(std::forward<decltype(values)>(values)...); },
                   std::tuple<Resolver::Result<Parameters>...>{resolver.Get<Parameters>()...});
    }
};

namespace Detail {

template <class T, class... Bases>
bool Register() {
    Fields<T>::template Register<Bases...>();
    return true;
}

template <class T, class... Bases>
bool RegisterInterface() {
    Fields<T>().Interface();
    return Register<T, Bases...>();
}

} // namespace Detail
} // namespace Engine
