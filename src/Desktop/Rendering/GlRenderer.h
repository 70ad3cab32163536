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

    /// Once, makes ready what the first frame with a world would otherwise wait for: the buffer that the world is
    /// drawn into, at this size, and the program that smooths it. For a frame that has time to spare.
    void PrepareWorld(Engine::IntVec2 size);

private:
    struct Passes;
    std::unique_ptr<Passes> _passes;
    bool _isWorldPrepared = false;
};

} // namespace Desktop
