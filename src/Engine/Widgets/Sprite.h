#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Widgets/Painting/Atlas.h"
#include "Engine/Widgets/Painting/Picture.h"

namespace Engine {

/// An SVG or PNG file. An SVG is stretched in nine slices if its root says `data-border="left top right bottom"`,
/// or gives one number for all four. With `data-detail="2"` it is rasterised at no more than twice its stated size,
/// which is enough for gradients and glows however large they are shown.
class Sprite final : public Asset {
public:
    static void Describe(Fields<Sprite>& fields);

    Vec2 Size() const { return _picture.Size(); }
    Insets Border() const { return _picture.Border(); }

    /// Its place in the atlas, with enough pixels for being shown that large.
    const Atlas::Entry& Rasterised(Atlas& atlas, Vec2 pixels) const;

private:
    void ReadFile(const std::string& file);

    Picture _picture;
};

} // namespace Engine
