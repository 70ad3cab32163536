#pragma once

#include "Engine/Widgets/Graphic.h"

namespace Engine {

class Canvas;

/// A graphic with all that the canvases, alpha groups and clips above it decide.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    int sortOrder = 0;
    float alpha = 1;
    /// In pixels.
    std::optional<Rect> clip;
    bool blocksRaycasts = true;
    bool hasRaycaster = false;
};

/// Appends the enabled graphics of a root canvas in the order of the hierarchy.
void CollectGraphics(const Canvas& root, std::vector<ShownGraphic>& graphics);

/// Orders graphics from back to front.
void SortGraphics(std::vector<ShownGraphic>& graphics);

/// Fills the list with the graphics of all screen canvases, from back to front.
void CollectScreenGraphics(std::vector<ShownGraphic>& graphics);

/// The top graphic that catches the pointer at a screen position, or null.
Graphic* GraphicAt(Vec2 pixel);

} // namespace Engine
