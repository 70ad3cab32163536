#pragma once

#include "Engine/Widgets/Widget.h"

namespace Engine {

/// Lines up its active children. Each gets a slot as long as its size, in which it anchors itself as usual; those
/// that stretch along the line share the room that is left.
class LayoutGroup final : public Widget {
public:
    /// A row runs from the left, a column from the top.
    enum class Direction { Row, Column };
    enum class Alignment { Start, Centre, End };

    static void Describe(Fields<LayoutGroup>& fields);

private:
    struct Needs {
        float length = 0;
        int stretchingCount = 0;
    };

    void OnDisable() override;
    void UpdateLayout() override;

    int Axis() const { return direction == Direction::Row ? 0 : 1; }
    Needs Measure() const;

    Direction direction = Direction::Column;
    Alignment alignment = Alignment::Centre;
    float spacing = 0;
    /// Left, top, right and bottom.
    Vec4 padding{0};
    /// Makes its own rectangle as long as the line.
    bool fitsContent = false;
};

} // namespace Engine
