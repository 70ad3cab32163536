#pragma once

#include "Engine/Widgets/Painting/Bitmap.h"
#include "Engine/Widgets/Painting/Quads.h"

#include <string>

namespace Engine {

/// The content of an SVG or PNG file, which can be rasterised at any size.
class Picture {
public:
    Picture() = default;
    /// Throws `DataException` if the content is no picture.
    explicit Picture(std::string content);

    /// The size that the file states.
    Vec2 Size() const { return _size; }
    /// What an SVG's `data-border` attribute says.
    Insets Border() const { return _border; }
    /// The most pixels across that are worth rasterising: a PNG's own, or what an SVG's `data-detail` allows.
    float MostColumns() const { return _mostColumns; }

    /// The picture at about this many pixels across. A PNG is never enlarged.
    Bitmap Rasterise(int width) const;

private:
    std::string _content;
    Vec2 _size{0};
    Insets _border;
    float _mostColumns = 0;
    bool _scalable = false;
};

} // namespace Engine
