#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Widgets/Widget.h"

namespace Engine {

/// A widget that can be pressed or locked, and shows which by tinting the graphic on its object.
class Selectable : public Widget, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    /// Its own flag and those of the alpha groups above it.
    bool IsInteractable() const { return interactable && GroupsAreInteractable(); }
    void SetInteractable(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAlphaGroupChanged() override { OnStateChanged(); }

    /// It may have become active, inactive, locked, unlocked, pressed or released.
    virtual void OnStateChanged();

private:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    bool interactable = true;
    Color pressedTint{0.85f, 0.85f, 0.85f};
    Color lockedTint{0.75f, 0.75f, 0.75f};
    bool _isPressed = false;
};

} // namespace Engine
