#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {

class SceneObject;
class Transform;

/// A part of a scene object. The constructor and the destructor also run for templates, so they only set and free
/// memory; everything else belongs in the callbacks.
class Component : public Object {
public:
    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const;

    // Shorthands for the queries of the component's own object; SceneObject.h defines them.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& RequireComponent() const;

protected:
    /// Once, when the object is first active. By then its fields are read and injected.
    virtual void OnCreate() {}
    /// Once, at the end of the frame in which it was destroyed. Whatever dies with it can still be reached.
    virtual void OnDestroy() {}
    /// In place of `OnDestroy` for a component whose object was never active.
    virtual void OnDiscard() {}

private:
    friend class SceneObject;
    friend class World;

    virtual class Behaviour* AsBehaviour() { return nullptr; }

    SceneObject* _sceneObject = nullptr;
    bool _isCreated = false;
    bool _isEnding = false;
};

/// A component that can be switched off and takes part in the frame.
class Behaviour : public Component {
public:
    static void Describe(Fields<Behaviour>& fields);

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first update and before it is first drawn.
    virtual void Start() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;

    // A behaviour that does not override one of these is called once and then left out.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _updatesLate = false; }

    Behaviour* AsBehaviour() final { return this; }

    bool enabled = true;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _updates = true;
    bool _updatesLate = true;
};

} // namespace Engine
