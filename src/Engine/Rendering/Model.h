#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Rendering/Figure.h"

namespace Engine {

/// A tree of parts as an asset: its fields are those of the root part.
class Model final : public Asset, public ModelPart {
public:
    static void Describe(Fields<Model>& fields);

    /// Built when it is first asked for, so a model that never shows costs no more than its reading.
    const Figure& GetFigure() const;

private:
    void CheckUses();

    mutable std::optional<Figure> _figure;
};

} // namespace Engine
