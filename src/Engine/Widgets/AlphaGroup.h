#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Fades, locks or lets the pointer through all widgets on and below its object. Nested groups combine.
class AlphaGroup final : public Component {
public:
    static void Describe(Fields<AlphaGroup>& fields);

    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace Engine
