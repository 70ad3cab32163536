/*
 * Keeps the screen's size in the run state.
 */
#include "Engine/Rendering/Screen.h"

#include "Engine/Core/RunState.h"

#include <glm/common.hpp>

namespace Engine::Screen {
namespace {

struct State {
    IntVec2 size{540, 960};
};

} // namespace

IntVec2 Size() {
    return RunState<State>().size;
}

void SetSize(IntVec2 size) {
    // Each side is limited by itself: (0, 800) becomes (1, 800).
    RunState<State>().size = glm::max(size, 1);
}

} // namespace Engine::Screen
