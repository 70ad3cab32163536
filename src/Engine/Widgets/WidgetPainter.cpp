/*
 * Paints sprites and canvases into a frame's draw list through one painter, whose atlas outlives
 * the frame. Each subject first gets a pose, from its matrix and the screen scale or from its
 * projection by the viewpoint, and one without a pose is skipped. The screen pass may paint twice
 * to fill the atlas and then ends the atlas's frame, so it has to follow both world passes.
 */
#include "Engine/Widgets/WidgetPainter.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/ShownGraphics.h"
#include "Engine/Widgets/SpriteRenderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Rounds a scale to one of two steps in each doubling, of which 1 is one. Something that grows or comes closer is
/// then rasterised a few times and not in every frame.
float InSteps(float scale) {
    // A scale of 1.2 gives 2 * 0.263 - 0.3 = 0.23, rounded up to 1, so the result is 2^0.5 = 1.41.
    // The 0.3 lets a scale exceed its step by about 11 percent before the next one is taken, so
    // 1.1 still gives 1. The scale must be above zero for the logarithm.
    return std::exp2(std::ceil(2 * std::log2(scale) - 0.3f) / 2);
}

std::optional<Painter::Pose> ScreenPose(const ShownGraphic& shown) {
    const Mat4& world = shown.graphic->GetTransform().WorldMatrix();
    const Vec2 right = world[0], up = world[1];
    const float ownScale = std::max(glm::length(right), glm::length(up));
    // Written as a negation so that a NaN scale is rejected too.
    if (!(ownScale > 0) || shown.alpha <= 0) {
        return std::nullopt;
    }
    const float scale = Canvas::ScreenScale();
    const Mat4 matrix{{right * scale, 0, 0}, {up * scale, 0, 0}, Vec4(0), {Canvas::ToScreen(world[3]), 0, 1}};
    const bool isPlain = right == Vec2(1, 0) && up == Vec2(0, 1);
    return Painter::Pose{matrix, scale * InSteps(ownScale), isPlain, shown.alpha, shown.clip};
}

std::optional<Painter::Pose> WorldPose(const Transform& transform, const DrawList& list, float alpha) {
    const Mat4 toClip = list.viewpoint.viewProjection * transform.WorldMatrix();
    const Vec4 origin = toClip[3];
    // The origin alone decides. Its w is a divisor below, so a subject whose origin is not in
    // front of the viewpoint is skipped whole, even if part of it reaches into view.
    if (origin.w <= 0 || alpha <= 0) {
        return std::nullopt;
    }
    const auto pixelsAlong = [&](Vec4 axis) {
        // The quotient rule applied to the projected point, so the change in depth along the axis
        // counts too. Clip space is two units wide, hence the half: a change of 0.01 on a screen
        // of 1920 pixels is 9.6 pixels.
        const Vec2 change = (Vec2(axis) - Vec2(origin) * axis.w / origin.w) / origin.w;
        return glm::length(change * Vec2(list.screenSize) / 2.0f);
    };
    const float pixels = std::max(pixelsAlong(toClip[0]), pixelsAlong(toClip[1]));
    return pixels > 0 ? std::optional(Painter::Pose{transform.WorldMatrix(), InSteps(pixels), false, alpha})
                      : std::nullopt;
}

/// Keeps the atlas, and the memory of its lists, from frame to frame.
class WidgetPainter {
public:
    void DrawScreenCanvases(DrawList& list) {
        CollectScreenGraphics(_graphics);
        // What the atlas lacks is rasterised all at once, pictures side by side, and the screen painted again.
        Atlas& atlas = _painter.GetAtlas();
        atlas.BeginGathering();
        PaintScreen(list.screen);
        // The first pass has already appended its geometry, which would stay beneath the second
        // pass's if the lists were not emptied.
        if (atlas.AddGathered()) {
            list.screen.vertices.clear();
            list.screen.indices.clear();
            list.screen.batches.clear();
            PaintScreen(list.screen);
        }
        atlas.EndFrame();
    }

    void DrawWorldSprites(DrawList& list) {
        _sprites = SpriteRenderer::Enabled();
        std::ranges::sort(_sprites, {}, [&](const SpriteRenderer* sprite) {
            // Sort order decides first. Distances are negated, so a sprite 10 units away (-10) is
            // painted before one at 3 (-3), and the nearer one covers it. The instance ID settles
            // ties, which the unstable sort would otherwise leave open.
            return std::pair(sprite->SortOrder(), FarthestFirst(*sprite, list));
        });
        for (const SpriteRenderer* sprite : _sprites) {
            Paint(*sprite, list.world, WorldPose(sprite->GetTransform(), list, 1));
        }
    }

    void DrawWorldCanvases(DrawList& list) {
        _canvases = Canvas::Enabled();
        std::erase_if(_canvases, [](const Canvas* canvas) { return !canvas->IsInWorldSpace() || !canvas->IsRoot(); });
        std::ranges::sort(_canvases, {}, [&](const Canvas* canvas) { return FarthestFirst(*canvas, list); });

        _graphics.clear();
        for (const Canvas* canvas : _canvases) {
            CollectGraphics(*canvas, _graphics);
        }
        SortGraphics(_graphics);
        for (const ShownGraphic& shown : _graphics) {
            Paint(*shown.graphic, list.world, WorldPose(shown.graphic->GetTransform(), list, shown.alpha));
        }
    }

private:
    // Leaves the collected graphics untouched, because the screen pass may run it twice over them.
    void PaintScreen(FlatList& target) {
        for (const ShownGraphic& shown : _graphics) {
            Paint(*shown.graphic, target, ScreenPose(shown));
        }
    }

    static std::pair<float, int> FarthestFirst(const Component& component, const DrawList& list) {
        return {-glm::distance(component.GetTransform().Position(), list.viewpoint.position),
                component.GetInstanceID()};
    }

    void Paint(auto& subject, FlatList& target, const std::optional<Painter::Pose>& pose) {
        if (pose) {
            _painter.Begin(target, *pose);
            Log::Guarded([&] { subject.Paint(_painter); });
        }
    }

    Painter _painter;
    std::vector<SpriteRenderer*> _sprites;
    std::vector<Canvas*> _canvases;
    std::vector<ShownGraphic> _graphics;
};

} // namespace

void DrawWorldSprites(DrawList& list) {
    RunState<WidgetPainter>().DrawWorldSprites(list);
}

void DrawWorldCanvases(DrawList& list) {
    RunState<WidgetPainter>().DrawWorldCanvases(list);
}

void DrawScreenCanvases(DrawList& list) {
    RunState<WidgetPainter>().DrawScreenCanvases(list);
}

} // namespace Engine
