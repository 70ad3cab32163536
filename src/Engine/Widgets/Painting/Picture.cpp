#include "Engine/Widgets/Painting/Picture.h"

#include "Engine/Core/Exceptions.h"

#include <SDL_image.h>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>

namespace Engine {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Stream Open(const std::string& content) {
    return {SDL_RWFromConstMem(content.data(), static_cast<int>(content.size())), SDL_RWclose};
}

/// Takes over the surface.
Bitmap ToBitmap(SDL_Surface* loaded) {
    Surface rgba(loaded, SDL_FreeSurface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) {
        throw DataException("Not an SVG or PNG picture: {}", SDL_GetError());
    }
    Bitmap bitmap{{rgba->w, rgba->h}, std::vector<Pixel>(static_cast<std::size_t>(rgba->w) * rgba->h)};
    auto weighed = bitmap.pixels.begin();
    for (int y = 0; y < rgba->h; ++y) {
        const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, pixel += 4) {
            const auto weigh = [&](int channel) { return static_cast<std::uint8_t>(pixel[channel] * pixel[3] / 255); };
            *weighed++ = {weigh(0), weigh(1), weigh(2), pixel[3]};
        }
    }
    return bitmap;
}

/// The mean colour of an area, with the pixels on its edge counted by the share that lies inside.
Pixel Average(const Bitmap& source, Rect area) {
    const auto share = [](int pixel, float from, float to) {
        return std::min(static_cast<float>(pixel + 1), to) - std::max(static_cast<float>(pixel), from);
    };
    Vec4 sum(0);
    for (int y = static_cast<int>(area.min.y); static_cast<float>(y) < area.max.y && y < source.size.y; ++y) {
        for (int x = static_cast<int>(area.min.x); static_cast<float>(x) < area.max.x && x < source.size.x; ++x) {
            const auto [r, g, b, a] = source.pixels[y * source.size.x + x];
            sum += Vec4(r, g, b, a) * share(x, area.min.x, area.max.x) * share(y, area.min.y, area.max.y);
        }
    }
    const glm::vec<4, std::uint8_t> mean(sum / (area.Size().x * area.Size().y) + 0.5f);
    return {mean.r, mean.g, mean.b, mean.a};
}

Bitmap Shrink(const Bitmap& source, int width) {
    Bitmap small{{width, std::max(1, (source.size.y * width + source.size.x / 2) / source.size.x)}};
    const Vec2 step = Vec2(source.size) / Vec2(small.size);
    for (int y = 0; y < small.size.y; ++y) {
        for (int x = 0; x < small.size.x; ++x) {
            small.pixels.push_back(Average(source, {Vec2(x, y) * step, Vec2(x + 1, y + 1) * step}));
        }
    }
    return small;
}

/// The numbers in an attribute of the SVG's root element.
std::vector<float> RootAttribute(const std::string& svg, const std::string& name) {
    const std::size_t root = svg.find("<svg");
    for (auto at = svg.find(name + '=', root); at < svg.find('>', root); at = svg.find(name + '=', at + 1)) {
        if (std::isspace(static_cast<unsigned char>(svg[at - 1]))) {
            std::istringstream value(svg.substr(at + name.size() + 2));
            return {std::istream_iterator<float>(value), {}};
        }
    }
    return {};
}

Vec2 SvgSize(const std::string& svg) {
    const auto width = RootAttribute(svg, "width"), height = RootAttribute(svg, "height");
    if (width.size() == 1 && height.size() == 1) {
        return {width[0], height[0]};
    }
    const auto box = RootAttribute(svg, "viewBox");
    return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
}

Insets SvgBorder(const std::string& svg) {
    switch (const auto sides = RootAttribute(svg, "data-border"); sides.size()) {
    case 0: return {};
    case 1: return Insets::From(Vec4(sides[0]));
    case 4: return {sides[0], sides[1], sides[2], sides[3]};
    default: throw DataException("data-border takes one number or four");
    }
}

/// Far beyond any picture of the game's. Decoding a larger one would take more memory than a phone has.
constexpr float MOST_PIXELS_A_SIDE = 4096;
/// An SVG is drawn at the width of its place, and as high as its stated proportions make it, so they are bounded too.
constexpr float MOST_STRETCH = 64;
/// The side of the square in which the decoder draws an SVG once, to show the proportions that it reads.
constexpr int PROBE_SIDE = 64;

/// From the header, so that a picture is not decoded until it is shown. Zero if the file ends before that.
Vec2 PngSize(SDL_RWops& png) {
    constexpr int SIZE_OFFSET = 16;
    SDL_RWseek(&png, SIZE_OFFSET, RW_SEEK_SET);
    const std::uint32_t width = SDL_ReadBE32(&png);
    return {width, SDL_ReadBE32(&png)};
}

std::uint32_t BigEndian32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

/// Throws `DataException` unless the chunks follow each other to the closing one, which tells a file that is cut
/// short or overwritten in places from a whole one without decoding it.
void CheckPngChunks(std::string_view png) {
    constexpr std::size_t SIGNATURE = 8;
    constexpr std::size_t CHUNK_HEADER = 8;
    constexpr std::size_t CHECKSUM = 4;
    for (std::size_t at = SIGNATURE; at + CHUNK_HEADER <= png.size();) {
        const std::string_view name = png.substr(at + 4, 4);
        const std::size_t size = BigEndian32(png.substr(at));
        const std::size_t left = png.size() - at - CHUNK_HEADER;
        if (size + CHECKSUM > left) {
            throw DataException("The PNG picture is cut short or damaged: its chunk \"{}\" states {} bytes and a "
                                "checksum, but only {} bytes follow it",
                                name, size, left);
        }
        if (name == "IEND") {
            return;
        }
        at += CHUNK_HEADER + size + CHECKSUM;
    }
    throw DataException("The PNG picture is cut short: it ends before its closing chunk");
}

/// Whether the attribute stands once in the root's tag, as a plain number of pixels: digits with at most one point.
bool IsPlainNumberOnce(std::string_view root, std::string_view name) {
    std::size_t found = 0;
    std::string_view value;
    const std::string written = std::string(name) + "=\"";
    for (auto at = root.find(written); at != std::string_view::npos; at = root.find(written, at + 1)) {
        if (at > 0 && std::isspace(static_cast<unsigned char>(root[at - 1]))) {
            ++found;
            const std::size_t start = at + written.size();
            value = root.substr(start, root.find('"', start) - start);
        }
    }
    const auto isDigit = [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; };
    return found == 1 && !value.empty() && isDigit(value.front()) && isDigit(value.back()) &&
           std::ranges::count(value, '.') <= 1 &&
           std::ranges::all_of(value, [&](char letter) { return isDigit(letter) || letter == '.'; });
}

/// Whether the decoder reads the size just as the root states it: the file has one root and no other element that
/// could be taken for one, and the root gives its width and height once each in plain pixels. As every SVG of the
/// game does, so that most are measured without drawing them.
bool StatesPlainSize(std::string_view svg) {
    const std::size_t root = svg.find("<svg");
    if (root == std::string_view::npos || svg.find("<svg", root + 1) != std::string_view::npos) {
        return false;
    }
    const std::string_view tag = svg.substr(root, svg.find('>', root) - root);
    return IsPlainNumberOnce(tag, "width") && IsPlainNumberOnce(tag, "height");
}

/// Throws `DataException` unless the decoder reads the SVG's proportions as `size` states them. The decoder has rules
/// of its own for sizes in units or percentages, for a missing width or height, and for a nested root, and it is its
/// reading that decides how much a rasterisation takes. A drawing inside a small square shows that reading at a cost
/// that does not depend on what the file says.
void CheckSvgProportions(const std::string& svg, Vec2 size) {
    const Stream stream = Open(svg);
    const Surface probe(IMG_LoadSizedSVG_RW(stream.get(), PROBE_SIDE, PROBE_SIDE), SDL_FreeSurface);
    if (!probe) {
        throw DataException("The SVG picture cannot be decoded: {}", SDL_GetError());
    }
    const Vec2 stated = glm::ceil(size * (static_cast<float>(PROBE_SIDE) / std::max(size.x, size.y)));
    const Vec2 decoded(probe->w, probe->h);
    if (glm::any(glm::greaterThan(glm::abs(decoded - stated), Vec2(1)))) {
        throw DataException("The SVG picture states a size of {} x {}, but is drawn in the proportions of {} x {}: "
                            "give its root a width and a height in pixels and a viewBox of those proportions",
                            size.x, size.y, decoded.x, decoded.y);
    }
}

/// An SVG is text, which holds no control character but tab and line breaks. The decoder would stop reading at a zero
/// byte, and draw the part before it, or nothing.
void CheckSvgText(std::string_view svg) {
    const auto isControl = [](unsigned char letter) {
        return letter < 0x20 && letter != '\t' && letter != '\n' && letter != '\r';
    };
    if (const auto found = std::ranges::find_if(svg, isControl); found != svg.end()) {
        throw DataException("The SVG picture is damaged: it holds the control character {} at byte {}",
                            static_cast<int>(static_cast<unsigned char>(*found)), found - svg.begin());
    }
}

/// An SVG's end is all that tells a cut one, which the decoder would draw in part.
void CheckSvgEnd(std::string_view svg) {
    const std::size_t end = svg.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos || !svg.substr(0, end + 1).ends_with("</svg>")) {
        throw DataException("The SVG picture is cut short: it does not end with </svg>");
    }
}

} // namespace

Picture::Picture(std::string content) : _content(std::move(content)) {
    const Stream stream = Open(_content);
    _scalable = IMG_isSVG(stream.get()) != 0;
    if (_scalable) {
        _size = SvgSize(_content);
        _border = SvgBorder(_content);
        const auto detail = RootAttribute(_content, "data-detail");
        _mostColumns = detail.empty() ? std::numeric_limits<float>::max() : detail[0] * _size.x;
    } else if (IMG_isPNG(stream.get())) {
        _size = PngSize(*stream);
        _mostColumns = _size.x;
    }
    if (!(_size.x > 0 && _size.y > 0)) {
        throw DataException("Neither a PNG picture nor an SVG that states its size");
    }
    if (std::max(_size.x, _size.y) > MOST_PIXELS_A_SIDE) {
        throw DataException("A picture of {} x {} pixels is larger than {} a side", _size.x, _size.y,
                            MOST_PIXELS_A_SIDE);
    }
    if (_scalable && !(std::max(_size.x / _size.y, _size.y / _size.x) <= MOST_STRETCH)) {
        throw DataException("An SVG of {} x {} is more than {} times as long as it is wide", _size.x, _size.y,
                            MOST_STRETCH);
    }
    if (_scalable) {
        CheckSvgText(_content);
        CheckSvgEnd(_content);
        if (!StatesPlainSize(_content)) {
            CheckSvgProportions(_content, _size);
        }
    } else {
        CheckPngChunks(_content);
    }
}

Bitmap Picture::Rasterise(int width) const {
    const Stream stream = Open(_content);
    if (_scalable) {
        // Bounded in height too, so that what the decoder allocates never depends on proportions read apart from it.
        const auto side = static_cast<int>(MOST_PIXELS_A_SIDE);
        return ToBitmap(IMG_LoadSizedSVG_RW(stream.get(), std::clamp(width, 1, side), side));
    }
    Bitmap bitmap = ToBitmap(IMG_Load_RW(stream.get(), 0));
    return width < bitmap.size.x ? Shrink(bitmap, width) : bitmap;
}

} // namespace Engine
