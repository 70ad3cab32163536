/*
 * Converts the outline's width to real pixels by the screen's shorter side.
 */
#include "Engine/Rendering/Outline.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Screen.h"

namespace Engine {

REGISTER_TYPE(Outline, Behaviour);

void Outline::Describe(Fields<Outline>& fields) {
    fields.Add("width", &Outline::width);
    fields.Add("color", &Outline::color);
}

float Outline::ShownWidth() const {
    // A width of 5 on a 1080 by 1920 screen gives 10.
    return IsActiveAndEnabled() ? width * float(std::min(Screen::Size().x, Screen::Size().y)) / 540 : 0;
}

} // namespace Engine
