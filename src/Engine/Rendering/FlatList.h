#pragma once

#include "Engine/Rendering/Texture.h"

#include <memory>
#include <optional>
#include <span>

namespace Engine {

struct FlatVertex {
    Vec3 position;
    /// (0, 0) is the texture's top left corner.
    Vec2 uv;
    Pixel color;
};

/// A run of triangles that takes one draw call.
struct FlatBatch {
    std::shared_ptr<const Texture> texture;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// The screen area outside of which nothing is drawn.
    std::optional<Rect> clip;
};

/// Unlit, textured triangles that are blended in the order given: widgets, text, sprites and particles.
struct FlatList {
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<FlatBatch> batches;

    /// Adds a polygon of one colour, as the triangles that fan out from its first corner.
    void AddFan(std::span<const Vec3> corners, Color color);
};

} // namespace Engine
