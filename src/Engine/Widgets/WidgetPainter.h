#pragma once

namespace Engine {

struct DrawList;

// These append to a list that has its screen size and, for the world, its viewpoint.
void DrawWorldSprites(DrawList& list);
void DrawWorldCanvases(DrawList& list);
/// Comes last in every frame, because it also publishes what the frame has added to the atlas.
void DrawScreenCanvases(DrawList& list);

} // namespace Engine
