#pragma once

#include "Engine/Widgets/Graphic.h"
#include "Engine/Widgets/Sprite.h"

namespace Engine {

/// Shows its object's `ParticleSystem` on the canvas instead of in the world: as seen from above, so that z points up
/// the screen, with a tinted sprite for each particle.
class ParticleGraphic final : public Graphic {
public:
    ParticleGraphic() : Graphic(false) {}
    static void Describe(Fields<ParticleGraphic>& fields);

    void Paint(Painter& painter) override;

private:
    Ref<Sprite> sprite;
};

} // namespace Engine
