/*
 * Keeps the two programs and the meshes' copies from one frame to the next.
 */
#pragma once

#include "Desktop/Rendering/GlObjects.h"
#include "Engine/Rendering/DrawList.h"

namespace Desktop {

/// Draws a frame's meshes with cartoon shading, and their outlines.
class MeshPass {
public:
    MeshPass();

    void Draw(const Engine::DrawList& list);

private:
    struct MeshCopy : GlGeometry {
        explicit MeshCopy(const Engine::Mesh& mesh);
    };

    // Expects culling to be on, and leaves it on for the next mesh.
    void DrawOutlined(const Engine::DrawList& list, const Engine::MeshDraw& draw);
    // Needs a program with a `bones` uniform, and puts it in use itself.
    void DrawPosed(const GlProgram& program, const Engine::DrawList& list, const Engine::MeshDraw& draw);

    GlProgram _shaded;
    GlProgram _outline;
    GlCopies<Engine::Mesh, MeshCopy> _meshes;
};

} // namespace Desktop
