/*
 * Keeps one description for each class in a process-wide catalogue and answers questions by
 * walking from a class to its bases. Type::Of makes a bare entry when a class is first asked for,
 * and Register then lists it under both names, where Named and Registered find it. Is, Cast,
 * Interfaces and ForEachPart recurse through the bases. BaseClass also checks the declarations,
 * and Interfaces relies on it for that.
 */
#include "Engine/Core/Type.h"

#include "Engine/Core/Exceptions.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace Engine {
namespace {

// The maps by name and the callers hold plain pointers and references to a Type, so each sits in
// its own allocation, which stays put when `known` rehashes.
struct Catalogue {
    // By address, because classes of the same name in two unnamed namespaces compare equal as `type_index`.
    std::unordered_map<const std::type_info*, std::unique_ptr<Type>> known;
    // A multimap, since classes in different namespaces can share a short name. The transparent
    // std::less<> allows a search by string_view without building a string.
    std::multimap<std::string, const Type*, std::less<>> registeredByShortName;
    std::multimap<std::string, const Type*, std::less<>> registeredByFullName;
};

Catalogue& GetCatalogue() {
    // Made on first use, so that a call during the static initialization of another source file
    // finds it ready.
    static Catalogue catalogue;
    return catalogue;
}

std::string ShortName(std::string_view fullName) {
    std::size_t start = 0;
    int templateDepth = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        templateDepth += (fullName[i] == '<') - (fullName[i] == '>');
        // Colons inside template arguments do not count: `Game::Box<Engine::Vec2>` gives
        // `Box<Engine::Vec2>`, because those of `Engine::` are at depth 1.
        if (templateDepth == 0 && fullName[i] == ':') {
            start = i + 1;
        }
    }
    return std::string(fullName.substr(start));
}

} // namespace

// _name is computed from _fullName, so _fullName must stay declared before it in the class:
// members are initialized in the order of declaration.
Type::Type(const std::type_info& type) : _fullName(Demangle(type.name())), _name(ShortName(_fullName)) {}

const Type& Type::Of(const std::type_info& type) {
    std::unique_ptr<Type>& entry = GetCatalogue().known[&type];
    if (!entry) {
        // The constructor is private, so std::make_unique could not call it. If it throws, the
        // entry stays null and the next call tries again.
        entry.reset(new Type(type));
    }
    return *entry;
}

std::vector<const Type*> Type::Named(std::string_view name) {
    const Catalogue& catalogue = GetCatalogue();
    // A class outside namespaces is found by its short name, which equals its full one. An unknown
    // name gives an empty list.
    const bool isFull = name.find("::") != std::string_view::npos;
    const auto [first, last] =
        (isFull ? catalogue.registeredByFullName : catalogue.registeredByShortName).equal_range(name);
    std::vector<const Type*> types;
    std::for_each(first, last, [&](const auto& entry) { types.push_back(entry.second); });
    return types;
}

std::vector<const Type*> Type::Registered() {
    std::vector<const Type*> types;
    for (const auto& entry : GetCatalogue().registeredByFullName) {
        types.push_back(entry.second);
    }
    return types;
}

void Type::Register() {
    // Checked before either map is touched, so a refused second call leaves no double entry.
    if (_isRegistered) {
        throw InvalidOperationException("{} is registered twice", _fullName);
    }
    _isRegistered = true;
    GetCatalogue().registeredByShortName.emplace(_name, this);
    GetCatalogue().registeredByFullName.emplace(_fullName, this);
}

const Type* Type::BaseClass() const {
    const Type* found = nullptr;
    for (const Base& base : _bases) {
        if (base.isIncluded || base.type->IsInterface()) {
            continue;
        }
        // Reached only for a base that counts as a class: the second one found is too many for a
        // class, and the first is already too many for an interface.
        if (found || _isInterface) {
            ThrowUndeclaredInterface();
        }
        found = base.type;
    }
    // A class that nothing declares, with functions left to its heirs, is the shape of an interface.
    if (found && found->_isAbstract && !found->_isRegistered && !found->_isDescribed) {
        ThrowUnknownBase(*found);
    }
    return found;
}

std::vector<const Type*> Type::Interfaces() const {
    // Each type on the way is checked, so that an interface that was not declared cannot just go missing from the list.
    BaseClass();
    std::vector<const Type*> interfaces;
    const auto add = [&](const Type* type) {
        if (type->IsInterface() && std::ranges::find(interfaces, type) == interfaces.end()) {
            interfaces.push_back(type);
        }
    };
    for (const Base& base : _bases) {
        if (!base.isIncluded) {
            add(base.type);
            // Runs for a base class too: `add` passes over the class itself, but the interfaces it
            // implements belong in the list.
            std::ranges::for_each(base.type->Interfaces(), add);
        }
    }
    return interfaces;
}

bool Type::Is(const Type& other) const {
    // Bases taken in for their fields alone count here and in Cast, unlike in BaseClass and
    // Interfaces.
    return this == &other || std::ranges::any_of(_bases, [&](const Base& base) { return base.type->Is(other); });
}

void* Type::Cast(void* object, const Type& wanted) const {
    if (this == &wanted) {
        return object;
    }
    for (const Base& base : _bases) {
        // A base part may lie at another address than the whole object, and a void pointer does
        // not adjust itself, so each level applies its own upcast. The search is depth first, and
        // the first match wins.
        if (void* part = base.type->Cast(base.upcast(object), wanted)) {
            return part;
        }
    }
    return nullptr;
}

std::shared_ptr<void> Type::Create(Resolver* resolver) const {
    if (!_create) {
        throw InvalidOperationException("Cannot create a {}: {}", _fullName,
                                        _isRegistered ? "it is abstract or declares no usable constructor"
                                                      : "it is not registered; add REGISTER_TYPE to its source file");
    }
    return _create(resolver);
}

void Type::ThrowUndeclaredInterface() const {
    std::string classes;
    const Type* last = nullptr;
    for (const Base& base : _bases) {
        if (!base.type->IsInterface()) {
            // `last` is still null at the first class, so no comma precedes it: the bases A and B
            // give "A, B", and the hint then names B.
            classes += (last ? ", " : "") + base.type->FullName();
            last = base.type;
        }
    }
    if (_isInterface) {
        throw InvalidOperationException("The interface {} extends {}, which is not declared as an interface: declare "
                                        "it with REGISTER_INTERFACE({}) in its source file",
                                        _fullName, classes, last->Name());
    }
    // Only BaseClass calls this, on finding a class among the bases, so `last` is never null; the analyzer takes each
    // base's IsInterface() to answer anew on every call.
    throw InvalidOperationException("{} has more than one base class ({}), but a class has one: declare the interfaces "
                                    "among them in their source files, as in REGISTER_INTERFACE({})",
                                    _fullName, classes, last->Name()); // NOLINT(clang-analyzer-core.CallAndMessage)
}

void Type::ThrowUnknownBase(const Type& base) const {
    throw InvalidOperationException("{} derives from {}, which is abstract but neither registered nor declared as an "
                                    "interface: if it is an interface, declare it with REGISTER_INTERFACE({}) in its "
                                    "source file; if it is a class, register it with REGISTER_TYPE",
                                    _fullName, base.FullName(), base.Name());
}

void Type::ThrowNeedsContainer() const {
    throw InvalidOperationException("{} has constructor parameters, so only the container can create it", _fullName);
}

void Type::ForEachPart(void* object, const std::function<void(const Members&, void*)>& visit) const {
    for (const Base& base : _bases) {
        // The functions in Members take the owner as a void pointer to the part of their own
        // class, so the address has to be adjusted at each level before the visit.
        base.type->ForEachPart(base.upcast(object), visit);
    }
    visit(_members, object);
}

void AnyObject::ThrowNotA(const Type& wanted) const {
    // As calls this only when it holds an object, so _type is set.
    throw InvalidCastException("{} is not a {}", _type->FullName(), wanted.FullName());
}

} // namespace Engine
