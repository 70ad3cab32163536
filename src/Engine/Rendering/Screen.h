#pragma once

#include "Engine/Core/Math.h"

/// The area that the game is drawn into.
namespace Engine::Screen {

/// In pixels, and never less than 1 by 1. It is 540 by 960 until the host says otherwise.
IntVec2 Size();
void SetSize(IntVec2 size);

} // namespace Engine::Screen
