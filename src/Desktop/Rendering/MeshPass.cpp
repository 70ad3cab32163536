/*
 * Draws a list's meshes in their bones' poses, lit in soft bands, with an outline around those
 * that ask for one. `Draw` sets the culling and the lighting that the meshes share, then sends
 * each mesh to `DrawPosed`, either directly or twice through `DrawOutlined`. Depth testing, depth
 * writes and a stencil cleared to 0 must be in place beforehand, as
 * `GlRenderer::Passes::DrawWorld` sees to.
 */
#include "Desktop/Rendering/MeshPass.h"

namespace Desktop {

using namespace Engine;

namespace {

// A software rasteriser pays for every value that is interpolated, so the corners work out the three angles
// and a pixel only shapes them into bands.
constexpr const char* SHADED_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
layout(location = 3) in vec4 boneGlossGlowInk;
uniform mat4 bones[MAX_BONES];
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 towardsSun;
out vec3 paint;
out vec3 sunGlintEdge;

void main() {
    mat4 bone = bones[int(boneGlossGlowInk.x * 255.0 + 0.5)];
    vec4 world = bone * vec4(position, 1.0);
    vec3 facing = normalize(mat3(bone) * normal);
    vec3 towardsEye = normalize(eye - world.xyz);
    float glint = dot(facing, normalize(towardsSun + towardsEye));
    paint = color;
    sunGlintEdge = vec3(mix(dot(facing, towardsSun), 0.82, boneGlossGlowInk.z),
                        glint * (0.8 + 0.2 * boneGlossGlowInk.y),
                        (1.0 - dot(facing, towardsEye)) * boneGlossGlowInk.w);
    gl_Position = viewProjection * world;
})";

constexpr const char* SHADED_FRAGMENT = R"(
in vec3 paint;
in vec3 sunGlintEdge;
uniform vec4 sun;
uniform vec4 shade;
out vec4 pixel;

void main() {
    float lit = 0.55 * smoothstep(-0.05, 0.3, sunGlintEdge.x) + 0.55 * sunGlintEdge.x;
    vec3 color = paint * mix(shade.rgb, sun.rgb, lit);
    color += (1.0 - color) * 0.6 * smoothstep(0.84, 0.99, sunGlintEdge.y);
    color *= mix(vec3(1.0), paint * 0.4 + 0.1, smoothstep(0.5, 0.95, sunGlintEdge.z));
    pixel = vec4(color, 1.0);
})";

// Finds which way the normal points on the screen by moving the corner a little along it. The
// direction is measured in pixels, so that it holds on a screen that is not square. Multiplying by
// w cancels the perspective division, which keeps the outline equally wide at any distance. The
// 1e-6 avoids dividing by zero where the normal points along the view.
constexpr const char* OUTLINE_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 boneGlossGlowInk;
uniform mat4 bones[MAX_BONES];
uniform mat4 viewProjection;
uniform vec2 screenSize;
uniform vec2 reach;

void main() {
    mat4 toClip = viewProjection * bones[int(boneGlossGlowInk.x * 255.0 + 0.5)];
    gl_Position = toClip * vec4(position, 1.0);
    vec4 moved = toClip * vec4(position + normal * 0.01, 1.0);
    vec2 outwards = (moved.xy / moved.w - gl_Position.xy / gl_Position.w) * screenSize;
    gl_Position.xy += outwards / max(length(outwards), 1e-6) * reach * gl_Position.w;
})";

constexpr const char* OUTLINE_FRAGMENT = R"(
uniform vec4 color;
out vec4 pixel;

void main() {
    pixel = vec4(color.rgb, 1.0);
})";

} // namespace

// The order matches the shaders' locations 0 to 3. The last four bytes, from `bone` on, arrive as
// `boneGlossGlowInk` in fractions of 255, so the shaders scale the first back and round it: bone 7
// becomes 7.5, then 7.
MeshPass::MeshCopy::MeshCopy(const Mesh& mesh)
    : GlGeometry(sizeof(MeshVertex), {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                                      {3, GL_FLOAT, offsetof(MeshVertex, normal)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, bone)}}) {
    Upload(std::as_bytes(std::span(mesh.vertices)), mesh.indices, GL_STATIC_DRAW);
}

MeshPass::MeshPass() : _shaded(SHADED_VERTEX, SHADED_FRAGMENT), _outline(OUTLINE_VERTEX, OUTLINE_FRAGMENT) {}

void MeshPass::Draw(const DrawList& list) {
    _meshes.DropOrphans();
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);

    // Uniforms stay with their program, so these hold for the whole list even when an outline
    // switches programs in between.
    _shaded.Use();
    _shaded.Set("viewProjection", list.viewpoint.viewProjection);
    _shaded.Set("eye", list.viewpoint.position);
    _shaded.Set("towardsSun", list.lighting.towardsSun);
    _shaded.Set("sun", list.lighting.sun);
    _shaded.Set("shade", list.lighting.shade);

    for (const MeshDraw& draw : list.meshes) {
        if (draw.outlineWidth > 0) {
            DrawOutlined(list, draw);
        } else {
            DrawPosed(_shaded, list, draw);
        }
    }
    // `ShadowPass` draws after this and sets no culling of its own.
    glDisable(GL_CULL_FACE);
}

/// The mesh marks its pixels, and a swollen copy of it fills only the others.
void MeshPass::DrawOutlined(const DrawList& list, const MeshDraw& draw) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    // Only pixels that pass the depth test are marked, so hidden parts of the mesh leave no mark.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawPosed(_shaded, list, draw);

    _outline.Use();
    _outline.Set("viewProjection", list.viewpoint.viewProjection);
    _outline.Set("screenSize", Vec2(list.screenSize));
    // Clip space is 2 wide across the screen: 3 pixels of 600 make a reach of 0.01.
    _outline.Set("reach", 2 * draw.outlineWidth / Vec2(list.screenSize));
    _outline.Set("color", draw.outlineColor);
    // Replacing now writes 0 over 0, so the marks stay as they are until the next clear.
    glStencilFunc(GL_EQUAL, 0, 1);
    // Moving the corners can turn a thin triangle's winding around, and culling would then leave a
    // gap in the outline.
    glDisable(GL_CULL_FACE);
    DrawPosed(_outline, list, draw);
    glEnable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
}

void MeshPass::DrawPosed(const GlProgram& program, const DrawList& list, const MeshDraw& draw) {
    // After an outlined mesh the outline's program is still in use, and a plain mesh may follow.
    program.Use();
    // A corner's bone counts from the draw's first: with `firstBone` 10, bone 2 is
    // `list.bones[12]`. The range must lie within the list and fit in `MAX_BONES`.
    program.Set("bones", std::span(list.bones).subspan(draw.firstBone, draw.boneCount));
    _meshes.Of(draw.mesh).Draw(0, draw.mesh->indices.size());
}

} // namespace Desktop
