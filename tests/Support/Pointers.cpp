/*
 * Finds scene objects by a path of names and plays a finger that presses, moves and lets go. The
 * lookups share one depth-first search over the roots of the loaded scenes, and a widget's centre
 * in pixels comes from the object that it finds. A finger remembers its last position, and its
 * press, its release and each part of a move hand one change to the input and then step the world
 * by one frame.
 */
#include "Support/Pointers.h"

#include "Engine/Scene/World.h"
#include "Engine/Widgets/Canvas.h"

#include <glm/common.hpp>

namespace Testing {

using namespace Engine;

namespace {

// An inactive object hides its whole subtree. The path is a view held by value, so a step that
// matches is cut off for the children of that object alone, and its siblings still look for the
// full path.
SceneObject* FindFrom(SceneObject& object, std::string_view path) {
    if (!object.IsActiveInHierarchy()) {
        return nullptr;
    }
    const std::size_t slash = path.find('/');
    if (object.Name() == path.substr(0, slash)) {
        if (slash == std::string_view::npos) {
            return &object;
        }
        path.remove_prefix(slash + 1);
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (SceneObject* found = FindFrom(child->GetSceneObject(), path)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

SceneObject* FindObject(std::string_view path) {
    for (const Scene* scene : World::Current().Scenes()) {
        for (SceneObject* root : scene->Roots()) {
            if (SceneObject* found = FindFrom(*root, path)) {
                return found;
            }
        }
    }
    return nullptr;
}

SceneObject& GetObject(std::string_view path) {
    SceneObject* object = FindObject(path);
    return object ? *object : throw KeyNotFoundException("There is no active object \"{}\"", path);
}

Vec2 CentreOf(const SceneObject& widget) {
    const auto& rect = widget.RequireComponent<RectTransform>();
    return Canvas::ToScreen(rect.TransformPoint({rect.Area().Centre(), 0}));
}

Vec2 CentreOf(std::string_view path) {
    return CentreOf(GetObject(path));
}

void Finger::Press(Vec2 position) {
    _position = position;
    Input::Current().Press(_id, _position);
    _world.Step();
}

void Finger::MoveTo(Vec2 position, int frames) {
    const Vec2 from = _position;
    for (int frame = 1; frame <= frames; ++frame) {
        // Fractions of the whole way, so the last frame lands on the target: from 0 to 100 in 4
        // frames gives 25, 50, 75, 100. With no frames the finger stays where it is.
        _position = glm::mix(from, position, static_cast<float>(frame) / static_cast<float>(frames));
        Input::Current().Move(_id, _position);
        _world.Step();
    }
}

void Finger::Release() {
    Input::Current().Release(_id, _position);
    _world.Step();
}

void Finger::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Finger::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

} // namespace Testing
