/*
 * Lays a flat quad on the ground for each shadow and blends them all in one draw call. The quad's
 * sides run from -1 to 1, from which the shader fades an ellipse. The corner and index lists are
 * refilled each frame.
 */
#include "Desktop/Rendering/ShadowPass.h"

namespace Desktop {

using namespace Engine;

namespace {

constexpr const char* VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 side;
uniform mat4 viewProjection;
out vec2 fromCentre;

void main() {
    fromCentre = side;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// Full strength up to a squared distance of 0.45, about two thirds of the radius, and nothing from
// the rim on. The colour is multiplied by its alpha, as the blend function in `Draw` expects.
constexpr const char* FRAGMENT = R"(
in vec2 fromCentre;
uniform vec4 color;
out vec4 pixel;

void main() {
    pixel = vec4(color.rgb, 1.0) * color.a * (1.0 - smoothstep(0.45, 1.0, dot(fromCentre, fromCentre)));
})";

} // namespace

ShadowPass::ShadowPass()
    : _program(VERTEX, FRAGMENT),
      _geometry(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)}, {2, GL_FLOAT, offsetof(Corner, side)}}) {}

void ShadowPass::Draw(const DrawList& list) {
    if (list.shadows.empty()) {
        return;
    }
    _corners.clear();
    _indices.clear();
    for (const auto& [centre, radius] : list.shadows) {
        // Runs before the shadow's own corners are added, so the count is the index of its first:
        // the second shadow gets 4, 5, 6, 4, 6, 7.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
            _indices.push_back(std::uint32_t(_corners.size()) + corner);
        }
        for (const Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            _corners.push_back({centre + Vec3(side.x * radius.x, 0, side.y * radius.y), side});
        }
    }

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    _program.Set("viewProjection", list.viewpoint.viewProjection);
    _program.Set("color", list.lighting.shadow);
    _geometry.Upload(std::as_bytes(std::span(_corners)), _indices, GL_STREAM_DRAW);
    _geometry.Draw(0, _indices.size());
}

} // namespace Desktop
