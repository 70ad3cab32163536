#pragma once

#include "Engine/Rendering/FlatList.h"
#include "Engine/Widgets/Painting/Atlas.h"
#include "Engine/Widgets/Painting/Quads.h"

namespace Engine {

/// Turns the quads of one widget after another into triangles, in as few batches as their order allows.
class Painter {
public:
    /// How the current widget appears.
    struct Pose {
        /// From the widget's own space to that of the list.
        Mat4 matrix{1};
        /// The resolution at which its pictures and glyphs are to be rasterised.
        float pixelsPerUnit = 1;
        /// Whether those pixels fall exactly on the screen's.
        bool isPixelExact = false;
        float alpha = 1;
        std::optional<Rect> clip;
    };

    Atlas& GetAtlas() { return _atlas; }

    void Begin(FlatList& list, const Pose& pose);
    float PixelsPerUnit() const { return _pose.pixelsPerUnit; }

    /// The nearest point at which an edge is sharp.
    Vec2 Snap(Vec2 point) const;

    /// An empty list to fill and pass to `Draw`, whose memory is kept from widget to widget.
    Quads& NewQuads();

    void Draw(const Quads& quads) { Draw(quads, Mat4(1)); }
    /// `placement` leads from the quads' space to the widget's.
    void Draw(const Quads& quads, const Mat4& placement);

private:
    FlatBatch& BatchFor(int page);

    Atlas _atlas;
    Quads _quads;
    FlatList* _list = nullptr;
    Pose _pose;
};

} // namespace Engine
