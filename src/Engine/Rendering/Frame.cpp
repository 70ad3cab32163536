/*
 * Refills the run's one draw list: first the world, if there is a main camera, then the screen
 * canvases, which need none. Without a camera the background is black.
 */
#include "Engine/Rendering/Frame.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DebugLines.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Sun.h"
#include "Engine/Widgets/WidgetPainter.h"

namespace Engine {

DrawList& BuildDrawList() {
    DrawList& list = RunState<DrawList>();
    list.Clear();
    list.screenSize = Screen::Size();

    const Camera* camera = Camera::Main();
    list.background = camera ? camera->Background() : Color{0, 0, 0};
    if (camera) {
        list.viewpoint = camera->GetViewpoint();
        list.lighting = Sun::CurrentLighting();
        // `MeshRenderer::Draw` leaves out what the list's viewpoint does not see, so the viewpoint
        // has to be set before this loop.
        for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
            renderer->Draw(list);
        }
        DrawWorldSprites(list);
        for (const ParticleSystem* system : ParticleSystem::Enabled()) {
            system->Draw(list);
        }
        DrawWorldCanvases(list);
        DebugLines::Draw(list);
    }
    DrawScreenCanvases(list);
    return list;
}

} // namespace Engine
