/*
 * Appends quads to the list given to Begin, as four vertices and six indices each, in drawing
 * order. The pose set there holds for every Draw until the next Begin, which must come before the
 * first Draw.
 */
#include "Engine/Widgets/Painting/Painter.h"

#include <glm/common.hpp>

namespace Engine {
namespace {

Pixel Premultiplied(Color color, float alpha) {
    // Clamped first, as a value beyond 1 would not fit its byte. White at alpha 0.5 gives 128 in
    // all four channels.
    const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a * alpha), 0.0f, 1.0f);
    const glm::vec<4, std::uint8_t> bytes(Vec4(Vec3(straight), 1) * straight.a * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

} // namespace

void Painter::Begin(FlatList& list, const Pose& pose) {
    _list = &list;
    _pose = pose;
    if (pose.isPixelExact) {
        // Only the translation is rounded, so that points snapped in the widget's space also land
        // on whole pixels of the list.
        _pose.matrix[3] = glm::round(pose.matrix[3]);
    }
}

Vec2 Painter::Snap(Vec2 point) const {
    // At 2 pixels per unit, 1.3 becomes 2.6 pixels, then 3, and so 1.5 units.
    return _pose.isPixelExact ? glm::floor(point * _pose.pixelsPerUnit + 0.5f) / _pose.pixelsPerUnit : point;
}

Quads& Painter::NewQuads() {
    // The same list is handed out each time, so a second call empties what the first one gave.
    _quads.clear();
    return _quads;
}

void Painter::Draw(const Quads& quads, const Mat4& placement) {
    const Mat4 matrix = _pose.matrix * placement;
    const Vec3 right = matrix[0], up = matrix[1], origin = matrix[3];
    for (const auto& [area, uv, page, color] : quads) {
        const Pixel pixel = Premultiplied(color, _pose.alpha);
        if (pixel.a == 0) {
            continue;
        }
        // A new batch starts at the current end of the indices, so this must precede their
        // insertion.
        BatchFor(page).indexCount += 6;
        const auto first = static_cast<std::uint32_t>(_list->vertices.size());
        _list->indices.insert(_list->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        _list->vertices.insert(_list->vertices.end(),
                               {{origin + right * area.min.x + up * area.min.y, uv.min, pixel},
                                {origin + right * area.min.x + up * area.max.y, {uv.min.x, uv.max.y}, pixel},
                                {origin + right * area.max.x + up * area.max.y, uv.max, pixel},
                                {origin + right * area.max.x + up * area.min.y, {uv.max.x, uv.min.y}, pixel}});
    }
}

FlatBatch& Painter::BatchFor(int page) {
    std::vector<FlatBatch>& batches = _list->batches;
    const auto& texture = _atlas.Page(page);
    // Only the last batch may grow, since joining an earlier one would draw the quad beneath those
    // added in between.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != _pose.clip) {
        batches.push_back({texture, static_cast<std::uint32_t>(_list->indices.size()), 0, _pose.clip});
    }
    return batches.back();
}

} // namespace Engine
