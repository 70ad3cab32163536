#include "Engine/Rendering/DebugLines.h"

#include "Engine/Core/RunState.h"
#include "Engine/Core/Time.h"

#include <glm/geometric.hpp>

#include <array>
#include <utility>

namespace Engine::DebugLines {
namespace {

/// For each unit of distance from the camera, which keeps a line equally thin everywhere.
constexpr float HALF_WIDTH = 0.0005f;

struct Line {
    Vec3 from, to;
    Color color;
};

struct State {
    std::vector<Line> lines;
    std::int64_t frame = 0;
};

std::vector<Line>& LinesOfThisFrame() {
    State& state = RunState<State>();
    if (std::exchange(state.frame, Time::FrameCount()) != Time::FrameCount()) {
        state.lines.clear();
    }
    return state.lines;
}

} // namespace

void Add(Vec3 from, Vec3 to, Color color) {
    LinesOfThisFrame().push_back({from, to, color});
}

void Draw(DrawList& list) {
    for (const auto& [from, to, color] : LinesOfThisFrame()) {
        const Vec3 towardsEye = list.viewpoint.position - from;
        const Vec3 side = Normalized(glm::cross(to - from, towardsEye)) * glm::length(towardsEye) * HALF_WIDTH;
        // Lifted towards the eye, so that a line on the ground is not lost in it.
        const Vec3 lift = towardsEye * 0.005f;
        list.world.AddFan(std::array{from - side + lift, from + side + lift, to + side + lift, to - side + lift},
                          color);
    }
}

} // namespace Engine::DebugLines
