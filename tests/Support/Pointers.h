#pragma once

#include "Engine/Input/Input.h"
#include "Support/TestWorld.h"

namespace Testing {

/// The active object at a path such as "Play" or "Settings/Close", each step of which may lie at any depth below the
/// one before; null if there is none. A clone is named like its template.
Engine::SceneObject* FindObject(std::string_view path);

/// Throws `KeyNotFoundException` if there is none.
Engine::SceneObject& GetObject(std::string_view path);

template <class T>
T& GetComponent(std::string_view path) {
    return GetObject(path).RequireComponent<T>();
}

/// The middle of a screen widget, in pixels.
Engine::Vec2 CentreOf(const Engine::SceneObject& widget);
Engine::Vec2 CentreOf(std::string_view path);

/// One of the player's pointers. Each thing that it does takes a frame.
class Finger {
public:
    explicit Finger(TestWorld& world, Engine::PointerId id = 0) : _world(world), _id(id) {}

    void Press(Engine::Vec2 position);
    void MoveTo(Engine::Vec2 position, int frames = 1);
    void Release();

    void Tap(Engine::Vec2 position);
    /// At the widget's place, so whatever covers it gets the tap instead.
    void Tap(std::string_view path) { Tap(CentreOf(path)); }
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);

private:
    TestWorld& _world;
    Engine::PointerId _id;
    Engine::Vec2 _position{0};
};

} // namespace Testing
