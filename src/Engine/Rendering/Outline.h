#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// While enabled, draws a line around the silhouette of its object's `MeshRenderer`. A change shows in the next frame.
class Outline final : public Behaviour {
public:
    static void Describe(Fields<Outline>& fields);

    /// In pixels of a screen whose shorter side has 540.
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }

    /// In pixels of the real screen; 0 while it is disabled.
    float ShownWidth() const;
    Color GetColor() const { return color; }

private:
    float width = 5;
    Color color;
};

} // namespace Engine
