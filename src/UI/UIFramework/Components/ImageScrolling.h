#pragma once

#include "Engine/Widgets/Image.h"

namespace Trelvik::UIFramework::Components {

/// Keeps the picture of the image on its object sliding, in game time.
class ImageScrolling final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<ImageScrolling>& fields);

private:
    void OnCreate() override { _image = RequireComponent<Engine::Image>(); }
    void Update() override;

    /// In picture sizes a second.
    float speed = 0;
    Engine::Vec2 direction{0};

    Engine::Ref<Engine::Image> _image;
    Engine::Vec2 _value{0};
};

} // namespace Trelvik::UIFramework::Components
