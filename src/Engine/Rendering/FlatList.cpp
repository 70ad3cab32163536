/*
 * Appends polygons to the last batch while it has neither texture nor clip, so that a run of them
 * shares one draw call.
 */
#include "Engine/Rendering/FlatList.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void FlatList::AddFan(std::span<const Vec3> corners, Color color) {
    if (batches.empty() || batches.back().texture || batches.back().clip) {
        batches.push_back({.firstIndex = std::uint32_t(indices.size())});
    }
    const auto toByte = [](float share) { return std::uint8_t(std::lround(std::clamp(share, 0.0f, 1.0f) * 255)); };
    // The colour is multiplied by its alpha first: red 1 at alpha 0.5 gives the bytes 128, 0, 0,
    // 128.
    const Pixel pixel{toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a), toByte(color.a)};
    const auto first = std::uint32_t(vertices.size());
    for (const Vec3 corner : corners) {
        vertices.push_back({corner, Vec2(0), pixel});
    }
    // Four corners give (0, 1, 2) and (0, 2, 3), counted from `first`; fewer than 3 give no
    // triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
    batches.back().indexCount = std::uint32_t(indices.size()) - batches.back().firstIndex;
}

} // namespace Engine
