#pragma once

#include "Engine/Rendering/DrawList.h"

namespace Engine {

/// Everything that the scenes show now, at the screen's size. The list holds until the next call, and the
/// host may add to it.
DrawList& BuildDrawList();

} // namespace Engine
