#include "Support/Pointers.h"

#include "Engine/Scene/World.h"
#include "Engine/Widgets/Canvas.h"

#include <glm/common.hpp>

namespace Testing {

using namespace Engine;

SceneObject* FindObject(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    for (Transform* start : World::Current().FindComponents<Transform>()) {
        const Transform* found = start->GetSceneObject().Name() == first ? start->Find(rest) : nullptr;
        if (found && found->GetSceneObject().IsActiveInHierarchy()) {
            return &found->GetSceneObject();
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
