#pragma once

#include "Engine/Rendering/DrawList.h"

#include <memory>

namespace Desktop {

/// Draws with OpenGL ES 3 into the default framebuffer of the context that is current for all of its life.
///
/// The world is smoothed in a buffer of the renderer's own, so the context needs neither depth nor samples.
class GlRenderer {
public:
    /// Throws `InvalidOperationException` if the driver refuses a shader.
    GlRenderer();
    ~GlRenderer();

    void Draw(const Engine::DrawList& list);

    /// Makes ready, a piece a call, what the first frame with a world would otherwise wait for: the buffer that the
    /// world is drawn into, at this size, with the program that smooths it, and then the driver's code for each way
    /// that the world is drawn. For a frame that has time to spare. Returns false once nothing is left to do.
    bool PrepareWorld(Engine::IntVec2 size);

private:
    enum class WorldPreparation { Buffer, Drawing, Done };

    struct Passes;
    std::unique_ptr<Passes> _passes;
    WorldPreparation _worldPreparation = WorldPreparation::Buffer;
};

} // namespace Desktop
