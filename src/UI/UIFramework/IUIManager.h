#pragma once

#include "Engine/Input/EventSystem.h"
#include "UI/UIFramework/UIGroup.h"
#include "UI/UIFramework/UIRoot.h"

namespace Trelvik::UIFramework {

/// Holds the fixed frame of the UI and shows one group at a time in it.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    virtual Engine::Ref<Engine::EventSystem> GetEventSystem() const = 0;
    virtual Engine::Ref<UIRoot> Root() const = 0;
    /// Empty until the first change.
    virtual Engine::Ref<UIGroup> Group() const = 0;

    /// Destroys the current group with its windows and creates a fresh `T`. Throws `KeyNotFoundException` if that has
    /// no template.
    template <std::derived_from<UIGroup> T>
    void ChangeGroup() {
        ChangeGroupTo(Engine::TypeOf<T>());
    }

    /// Null without a group. Throws `InvalidCastException` if the group is of another class.
    template <std::derived_from<UIGroup> T>
    T* GetGroup() const {
        return Group() ? Engine::AnyObject::Borrow(*Group()).As<T>().get() : nullptr;
    }

private:
    virtual void ChangeGroupTo(const Engine::Type& type) = 0;
};

} // namespace Trelvik::UIFramework
