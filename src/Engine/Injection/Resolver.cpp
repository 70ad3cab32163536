/*
 * Picks the object that answers a request: a fitting extra argument first, then the container
 * itself, then the one matching binding. The asker's type serves only to word the errors.
 */
#include "Engine/Injection/Resolver.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Injection/Container.h"

namespace Engine {

AnyObject Resolver::Resolve(const Type& type, Holding holding) {
    for (const AnyObject& extra : _extras) {
        // Unlike a binding of a class, an extra also fits through a base class, and the first that
        // fits wins.
        if (extra && extra.GetType().Is(type)) {
            return extra;
        }
    }
    if (type == TypeOf<Container>()) {
        return AnyObject::Borrow(_container);
    }

    const std::vector<Container::Binding*> bindings = _container.BindingsOf(type);
    const auto request = [&] {
        return type.FullName() + (_asker ? ", which " + _asker->FullName() + " asks for" : "");
    };
    if (bindings.empty()) {
        throw KeyNotFoundException("Nothing is bound as {}", request());
    }
    if (bindings.size() > 1) {
        throw InvalidOperationException("Both {} and {} are bound as {}", bindings[0]->type->Name(),
                                        bindings[1]->type->Name(), request());
    }
    // The container keeps no reference to a transient, so a bare pointer would outlive its object.
    if (bindings[0]->isTransient && holding == Holding::Borrows) {
        throw InvalidOperationException("Use a shared_ptr to hold the transient {}", request());
    }
    return _container.InstanceOf(*bindings[0]);
}

std::vector<AnyObject> Resolver::ResolveAll(const Type& type) {
    std::vector<AnyObject> instances;
    for (Container::Binding* binding : _container.BindingsOf(type)) {
        // The results become bare pointers, so transients are left out for the same reason. None
        // bound gives an empty list, not an error.
        if (!binding->isTransient) {
            instances.push_back(_container.InstanceOf(*binding));
        }
    }
    return instances;
}

} // namespace Engine
