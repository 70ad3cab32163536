#pragma once

#include "Engine/Rendering/Texture.h"

namespace Engine {

/// The most bones that one mesh can have, the fixed bone 0 included.
inline constexpr int MAX_BONES = 16;

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Pixel color;
    /// The one bone that moves this vertex.
    std::uint8_t bone = 0;
    /// How strong a highlight the surface shows, up to 255.
    std::uint8_t gloss = 0;
    /// How far the surface ignores the light and shows its plain colour, up to 255.
    std::uint8_t glow = 0;
    /// How far the surface darkens towards its contour, up to 255.
    std::uint8_t ink = 0;
};

/// Opaque, coloured triangles that never change. Seen from the front, a triangle's corners run clockwise.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

} // namespace Engine
