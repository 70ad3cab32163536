/*
 * Empties a frame's list and works out from its contents how much there is to draw, with an
 * outlined mesh counted twice.
 */
#include "Engine/Rendering/DrawList.h"

namespace Engine {
namespace {

std::size_t PassCount(const MeshDraw& draw) {
    return draw.outlineWidth > 0 ? 2 : 1;
}

} // namespace

void DrawList::Clear() {
    meshes.clear();
    bones.clear();
    shadows.clear();
    for (FlatList* flats : {&world, &screen}) {
        flats->vertices.clear();
        flats->indices.clear();
        flats->batches.clear();
    }
}

std::size_t DrawList::TriangleCount() const {
    // Each shadow counts as two triangles, and three indices make one.
    std::size_t count = shadows.size() * 2 + (world.indices.size() + screen.indices.size()) / 3;
    for (const MeshDraw& draw : meshes) {
        count += draw.mesh->TriangleCount() * PassCount(draw);
    }
    return count;
}

std::size_t DrawList::DrawCallCount() const {
    // All shadows together are one call, while a mesh takes one of its own for each pass.
    std::size_t count = (shadows.empty() ? 0 : 1) + world.batches.size() + screen.batches.size();
    for (const MeshDraw& draw : meshes) {
        count += PassCount(draw);
    }
    return count;
}

} // namespace Engine
