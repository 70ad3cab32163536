#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class Container;

/// A component of the context object that says what the container holds. It is called before any callback.
class Installer : public Component {
public:
    virtual void InstallBindings() = 0;

protected:
    static Container& GetContainer();
};

} // namespace Engine
