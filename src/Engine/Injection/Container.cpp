/*
 * Keeps the list of bindings and turns each into a live service on demand. `Install` fills the
 * list from the context's installers, and `Start` then walks it in binding order, which builds the
 * services with callbacks and queues them for ticking. A request reaches `InstanceOf` through a
 * `Resolver`; that calls `Construct`, and the constructor's own needs come back the same way. New
 * objects wait in `_awaitingInjection` until the outermost construction ends, and only then are
 * their members filled. At the end, `DisposeServices` and `Clear` walk the bindings backwards.
 */
#include "Engine/Injection/Container.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/IDisposable.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Injection/Installer.h"

#include <utility>

namespace Engine {
namespace {

void RequireRegistered(const Type& type) {
    if (!type.IsRegistered()) {
        throw ArgumentException("{} is not registered; add REGISTER_TYPE to its source file", type.FullName());
    }
}

} // namespace

REGISTER_INTERFACE(IDisposable);
REGISTER_INTERFACE(IStartUpCallback);
REGISTER_INTERFACE(ITickCallback);
REGISTER_INTERFACE(ILateTickCallback);

Container& Container::Current() {
    return RunState<Container>();
}

void Container::BindSingle(const Type& type) {
    Bind(type);
}

void Container::BindInstance(const AnyObject& instance) {
    Bind(instance.GetType()).instance = instance;
}

Container::Binding& Container::Bind(const Type& type) {
    RequireRegistered(type);
    // A lookup finds the class only under its declared interfaces. One that was not declared is refused here, rather
    // than leave the lookups that it was meant for empty.
    type.Interfaces();
    // Appending to a deque leaves references to its other elements valid, so a `Binding&` held
    // during a construction or a start-up callback survives a new binding made meanwhile.
    return _bindings.emplace_back(Binding{&type});
}

std::vector<Container::Binding*> Container::BindingsOf(const Type& type) {
    std::vector<Binding*> found;
    for (Binding& binding : _bindings) {
        // An interface matches every class that implements it, but a class matches only itself: a
        // service bound as a derived class is not found under its base class.
        if (type.IsInterface() ? binding.type->Is(type) : *binding.type == type) {
            found.push_back(&binding);
        }
    }
    return found;
}

void Container::Install(const SceneObject& contextTemplate) {
    Engine::Instantiate(contextTemplate, {}, [this](SceneObject& context) {
        // Set before the installers run, so that anything they do through `Context()` gets this
        // clone and does not make a second object.
        _context = context;
        context.KeepAcrossScenes();
        for (Installer* installer : context.GetComponents<Installer>()) {
            installer->InstallBindings();
        }
        // The context's own components may ask for what the installers have just bound, so they
        // are injected after all of them.
        InjectSceneObject(context);
    });
    Start();
}

void Container::Start() {
    // The size is read again on each pass, so a binding added by an `Initialize` is started in
    // this same call.
    while (_startedCount < _bindings.size()) {
        // Counted before its callback runs: a nested `Start` goes on with the next binding instead
        // of starting this one twice. A service without any of the three callbacks is not built
        // here but on first request.
        Binding& binding = _bindings[_startedCount++];
        if (binding.isTransient) {
            continue;
        }
        if (binding.type->Is(TypeOf<IStartUpCallback>())) {
            InstanceOf(binding).As<IStartUpCallback>()->Initialize();
        }
        if (binding.type->Is(TypeOf<ITickCallback>())) {
            _ticking.push_back(InstanceOf(binding).As<ITickCallback>());
        }
        if (binding.type->Is(TypeOf<ILateTickCallback>())) {
            _lateTicking.push_back(InstanceOf(binding).As<ILateTickCallback>());
        }
    }
}

void Container::Tick() {
    // Goes by index because a tick may bind and start more services, which can reallocate the list
    // and would invalidate iterators.
    for (std::size_t i = 0; i < _ticking.size(); ++i) {
        Log::Guarded([&] { _ticking[i]->Tick(); });
    }
}

void Container::LateTick() {
    for (std::size_t i = 0; i < _lateTicking.size(); ++i) {
        Log::Guarded([&] { _lateTicking[i]->LateTick(); });
    }
}

AnyObject Container::InstanceOf(Binding& binding) {
    // Comes before the cached instance, which only borrows the component and would be handed out
    // dangling once its object is destroyed.
    if (binding.component.Handle().IsGone()) {
        throw MissingReferenceException("The bound component {} has been destroyed", binding.type->Name());
    }
    if (binding.instance) {
        return binding.instance;
    }
    AnyObject instance = Construct(binding);
    if (!binding.isTransient) {
        // Stored before injection, which is what lets services refer to each other in circles: if
        // A's field wants B and B's wants A, B gets this instance of A, whose fields may still be
        // unfilled.
        binding.instance = instance;
    }
    _awaitingInjection.emplace_back(instance, binding.component);
    // A depth above zero means that a constructor further out is still asking for its arguments.
    // Its object is not complete, so the queue is left to the outermost call.
    if (_constructionDepth == 0) {
        InjectPending();
    }
    return instance;
}

AnyObject Container::Construct(Binding& binding) {
    if (binding.host) {
        Transform* parent = binding.host->parent.Get();
        SceneObject& object = SceneObject::Create(binding.host->name, parent ? parent : &Context().GetTransform());
        // Inactive until `InjectPending` has filled the component's members, so that it does not
        // run with empty ones.
        object.SetActive(false);
        binding.component = object.AddComponent(*binding.type);
        // Only borrowed, since the component belongs to its scene object.
        return AnyObject::Borrow(*binding.component);
    }
    // Found already set if A's constructor asks for B and B's asks for A. No instance of A exists
    // yet to hand out, so the second entry throws instead of recursing without end.
    if (std::exchange(binding.isBeingConstructed, true)) {
        throw InvalidOperationException("{} needs itself through constructors; inject a field instead",
                                        binding.type->FullName());
    }
    // Has to run on both ways out: a depth left above zero would keep every later service from
    // being injected.
    const auto leave = [&] {
        binding.isBeingConstructed = false;
        --_constructionDepth;
    };
    ++_constructionDepth;
    try {
        Resolver resolver(*this, binding.type, {});
        AnyObject instance(binding.type->Create(&resolver), *binding.type);
        leave();
        return instance;
    } catch (...) {
        leave();
        throw;
    }
}

void Container::InjectPending() {
    while (!_awaitingInjection.empty()) {
        // Taken off the queue before it is injected, as the injection may construct more services
        // and enter this method again, which then drains the rest.
        const auto [instance, component] = std::move(_awaitingInjection.front());
        _awaitingInjection.pop_front();
        InjectObject(instance, {});
        if (component) {
            component->GetSceneObject().SetActive(true);
        }
    }
}

// The extras serve both the constructor and the injected members. The instance is not recorded in
// any binding, so it lives as long as its holders keep it.
AnyObject Container::Create(const Type& type, const ExtraArguments& extras) {
    Resolver resolver(*this, &type, extras);
    AnyObject instance(type.Create(&resolver), type);
    InjectObject(instance, extras);
    return instance;
}

void Container::InjectObject(const AnyObject& object, const ExtraArguments& extras) {
    RequireRegistered(object.GetType());
    Resolver resolver(*this, &object.GetType(), extras);
    object.GetType().ForEachPart(object.Address(), [&](const Type::Members& members, void* part) {
        for (const auto& inject : members.injections) {
            inject(part, resolver);
        }
    });
}

void Container::InjectSceneObject(SceneObject& object, const ExtraArguments& extras) {
    for (Component* component : object.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        Inject(*component, extras);
    }
}

SceneObject& Container::Instantiate(const SceneObject& original, Placement placement, const ExtraArguments& extras) {
    if (!placement.parent) {
        placement.parent = &Context().GetTransform();
    }
    return Engine::Instantiate(original, placement, [&](SceneObject& clone) { InjectSceneObject(clone, extras); });
}

SceneObject& Container::Context() {
    if (!_context) {
        _context = SceneObject::Create("Context");
        _context->KeepAcrossScenes();
    }
    return *_context;
}

void Container::DisposeServices() {
    for (std::size_t i = _bindings.size(); i-- > 0;) {
        // Components are passed over, as the scene owns them. With three bindings the order is 2,
        // 1, 0, so a service can still use those bound before it while it is disposed of.
        if (const auto service = _bindings[i].host ? nullptr : _bindings[i].instance.TryAs<IDisposable>()) {
            Log::Guarded([&] { service->Dispose(); });
        }
    }
}

void Container::Clear() {
    // These lists share ownership of the services, so they are emptied first; otherwise removing a
    // binding below would not release its service.
    _ticking.clear();
    _lateTicking.clear();
    _awaitingInjection.clear();
    while (!_bindings.empty()) {
        // One at a time from the back, because `clear` on a deque promises no order of
        // destruction.
        _bindings.pop_back();
    }
}

} // namespace Engine
