#pragma once

#include "Engine/Injection/Callbacks.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/SceneObject.h"

#include <deque>

namespace Engine {

/// Creates and owns the services and hands them to whoever declares a need for them (`Fields::Inject`).
///
/// A binding answers for its class and for every interface that the class's registration names. Single instances are
/// made on first use; all that one request needs are constructed before any is injected, so services may refer to
/// each other in circles, except through their constructors.
class Container {
public:
    /// The running application's.
    static Container& Current();

    void BindSingle(const Type& type);
    template <class T>
    void BindSingle() {
        BindSingle(TypeOf<T>());
    }

    /// Every asker gets an instance of its own.
    template <class T>
    void BindTransient() {
        Bind(TypeOf<T>()).isTransient = true;
    }

    /// A single instance that is a component on a new object, under the parent or else under the context object.
    template <class T>
    void BindNewComponent(std::string objectName, Transform* parent = nullptr) {
        Bind(TypeOf<T>()).host = {std::move(objectName), parent};
    }

    /// A single instance that was made elsewhere. It is not injected.
    void BindInstance(const AnyObject& instance);

    bool HasBinding(const Type& type) { return !BindingsOf(type).empty(); }

    /// Runs the start-up callbacks of the bindings made since the last call, and begins to tick them.
    void Start();

    /// The single instance bound as `T`.
    template <class T>
    T& Resolve() {
        return Get<T&>();
    }

    /// A dependency in any of the forms of `Resolver::Get`.
    template <class T>
    Resolver::Result<T> Get() {
        return Resolver(*this, nullptr, {}).Get<T>();
    }

    /// A new, injected instance of a registered class, bound or not.
    AnyObject Create(const Type& type, const ExtraArguments& extras = {});
    template <class T>
    std::shared_ptr<T> Create(const ExtraArguments& extras = {}) {
        return Create(TypeOf<T>(), extras).template As<T>();
    }

    /// Fills the injected members of an existing object of a registered class.
    void InjectObject(const AnyObject& object, const ExtraArguments& extras);
    template <class T>
    void Inject(T& object, const ExtraArguments& extras = {}) {
        InjectObject(AnyObject::Borrow(object), extras);
    }

    /// Injects every component of the object and of its descendants.
    void InjectSceneObject(SceneObject& object, const ExtraArguments& extras = {});

    /// Clones a template, and injects the clone before it gets any callback. Without a parent it goes under the
    /// context object, and so survives scene loads.
    SceneObject& Instantiate(const SceneObject& original, Placement placement = {}, const ExtraArguments& extras = {});
    template <std::derived_from<Component> T>
    T& Instantiate(const T& original, const Placement& placement = {}, const ExtraArguments& extras = {}) {
        return static_cast<T&>(CounterpartIn(Instantiate(original.GetSceneObject(), placement, extras), original));
    }

    /// The container's own scene object, which lasts for the whole run.
    SceneObject& Context();

private:
    friend class Application;
    friend class Resolver;

    struct Binding {
        struct Host {
            std::string name;
            Ref<Transform> parent;
        };

        const Type* type = nullptr;
        bool isTransient = false;
        std::optional<Host> host;
        AnyObject instance;
        Ref<Component> component;
        bool isBeingConstructed = false;
    };

    /// Clones the context object, runs its installers and starts.
    void Install(const SceneObject& contextTemplate);
    void Tick();
    void LateTick();
    void DisposeServices();
    void Clear();

    Binding& Bind(const Type& type);
    std::vector<Binding*> BindingsOf(const Type& type);
    AnyObject InstanceOf(Binding& binding);
    AnyObject Construct(Binding& binding);
    void InjectPending();

    std::deque<Binding> _bindings;
    std::size_t _startedCount = 0;
    std::vector<std::shared_ptr<ITickCallback>> _ticking;
    std::vector<std::shared_ptr<ILateTickCallback>> _lateTicking;
    int _constructionDepth = 0;
    std::deque<std::pair<AnyObject, Ref<Component>>> _awaitingInjection;
    Ref<SceneObject> _context;
};

} // namespace Engine
