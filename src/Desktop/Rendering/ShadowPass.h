#pragma once

#include "Desktop/Rendering/GlObjects.h"
#include "Engine/Rendering/DrawList.h"

namespace Desktop {

/// Blends all of a frame's ground shadows in one draw call.
class ShadowPass {
public:
    ShadowPass();

    void Draw(const Engine::DrawList& list);

private:
    struct Corner {
        Engine::Vec3 position;
        Engine::Vec2 side;
    };

    GlProgram _program;
    GlGeometry _geometry;
    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _indices;
};

} // namespace Desktop
