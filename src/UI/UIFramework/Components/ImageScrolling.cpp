/*
 * Moves a texture offset along `direction` by speed times frame time and hands it to the image in
 * each frame.
 */
#include "UI/UIFramework/Components/ImageScrolling.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Widgets/Image.h"

#include <glm/common.hpp>

namespace Trelvik::UIFramework::Components {

using namespace Engine;

REGISTER_TYPE(ImageScrolling, Behaviour);

void ImageScrolling::Describe(Fields<ImageScrolling>& fields) {
    fields.Needs<Image>();
    fields.Add("speed", &ImageScrolling::speed);
    fields.Add("direction", &ImageScrolling::direction);
}

void ImageScrolling::Update() {
    // Keeping only the fraction holds the offset from 0 up to 1, where a float stays precise
    // however long it runs: 1.05 becomes 0.05, and -0.1 becomes 0.9.
    _value = glm::fract(_value + direction * speed * Time::DeltaTime());
    _image->SetTextureOffset(_value);
}

} // namespace Trelvik::UIFramework::Components
