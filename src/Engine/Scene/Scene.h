#pragma once

#include "Engine/Core/Object.h"

#include <string>

namespace Engine {

class SceneObject;

/// A named group of object trees that are unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }

private:
    friend class World;

    std::string _name;
    std::vector<SceneObject*> _roots;
    bool _isUnloading = false;
};

} // namespace Engine
