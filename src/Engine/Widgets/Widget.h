#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/RectTransform.h"

namespace Engine {

/// The base of the components that live on a rectangle.
class Widget : public Behaviour {
public:
    /// Throws `MissingReferenceException` if the object has a plain transform.
    RectTransform& GetRectTransform() const { return RequireComponent<RectTransform>(); }

    /// False while an alpha group on this object or above it is not interactable.
    bool GroupsAreInteractable() const;

protected:
    /// An alpha group on this object or above it has changed whether it is interactable.
    virtual void OnAlphaGroupChanged() {}

private:
    friend class AlphaGroup;
    friend void RebuildLayout(Transform& root);

    /// Sizes its own rectangle or places its children.
    virtual void UpdateLayout() {}
};

/// Brings the layout of the active widgets on and below an object up to date now. Every frame ends with that.
void RebuildLayout(Transform& root);

} // namespace Engine
