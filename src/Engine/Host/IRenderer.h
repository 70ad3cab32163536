#pragma once

namespace Engine {

struct DrawList;

/// Turns a frame's draw list into pixels.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual void Draw(const DrawList& list) = 0;
};

} // namespace Engine
