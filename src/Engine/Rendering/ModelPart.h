#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Shapes.h"

#include <optional>
#include <string>

namespace Engine {

class Model;

/// One form of a model, placed and painted, with the parts that are attached to it.
///
/// A part that leaves its paint or its bone open has those of the part that it is attached to.
struct ModelPart : Form {
    /// The most that a part may ask for, far above what any model needs. Beyond these, and beyond the figure's own
    /// limits, a number in a model would take more memory than there is.
    static constexpr int MOST_SIDES = 256;
    static constexpr int MOST_RINGS = 64;
    static constexpr int MOST_COPIES = 1000;
    /// For `points` and `path`.
    static constexpr std::size_t MOST_POINTS = 256;

    static void Describe(Fields<ModelPart>& fields);
    void Check();

    /// Starts from the surface of a ball of the `size` last given, so many degrees to the right and up from its
    /// front, with z pointing away from it.
    std::optional<Vec2> on;
    /// With `on`: bends this part and its parts over the ball, as a face is painted on an egg.
    bool wrap = false;
    Vec3 at{0};
    Vec3 turn{0};
    /// Unlike `size`, this also scales the attached parts.
    Vec3 scale{1};

    /// Adds the mirror image in x. In it a bone "Arm.R" is "Arm.L".
    bool mirror = false;
    /// How often the part is there. Each copy is moved by `step` and turned by `stepTurn` from the one before.
    int count = 1;
    Vec3 step{0};
    Vec3 stepTurn{0};

    std::optional<Color> color;
    /// Mixes the colour with white (up to 1) or darkens it (down to -1).
    float tone = 0;
    /// The colour that the form fades to at its lowest point.
    std::optional<Color> lowColor;
    std::optional<float> gloss;
    std::optional<float> glow;
    std::optional<float> ink;

    /// The bone that moves this part. The first part to name one gives it its pivot and its parent.
    std::string bone;

    /// A shared model to attach. This part's `parts` are then attached to that model's root.
    Ref<Model> use;
    std::vector<ModelPart> parts;
};

} // namespace Engine
