#pragma once

#include "Engine/Rendering/DrawList.h"

/// Lines in the world that show a developer what the game is thinking. Each lasts for the current frame.
namespace Engine::DebugLines {

void Add(Vec3 from, Vec3 to, Color color);

/// Adds this frame's lines to the list.
void Draw(DrawList& list);

} // namespace Engine::DebugLines
