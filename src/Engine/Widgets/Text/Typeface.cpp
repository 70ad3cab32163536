/*
 * Wraps one font file for two libraries: HarfBuzz shapes characters into glyphs, and FreeType
 * tells which characters exist and rasterises glyphs by index. The constructor opens everything
 * from one copy of the file in memory. Shape returns measures in font sizes, so they serve any
 * size, while Rasterise works in pixels at the size it is given.
 */
#include "Engine/Widgets/Text/Typeface.h"

#include "Engine/Core/Exceptions.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <cmath>

namespace Engine {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

// Handles such as FT_Face are pointers already, so the pointer is taken off here and unique_ptr
// adds its own.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

// FreeType counts in 64ths of a pixel: 13.25 becomes 848.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// With a clear pixel all around, so that a glyph's edge stays smooth between pixels.
Bitmap ToBitmap(const FT_BitmapGlyphRec& glyph) {
    const IntVec2 size(glyph.bitmap.width, glyph.bitmap.rows);
    if (size.x == 0 || size.y == 0) {
        return {};
    }
    // The offset is the lower left corner relative to the pen, with y pointing up, moved out by
    // the clear pixel. A glyph of 10 by 12 with left 1 and top 9 becomes 12 by 14 at (0, -4).
    Bitmap bitmap{size + 2, {}, {glyph.left - 1, glyph.top - size.y - 1}};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Rows are found by the pitch, as they may be padded beyond the width.
            const std::uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            // Equal values in all four channels are white, already multiplied by its opacity.
            bitmap.pixels[(y + 1) * bitmap.size.x + x + 1] = {coverage, coverage, coverage, coverage};
        }
    }
    return bitmap;
}

} // namespace

// Members are destroyed from last to first. The order matters: the stroker and the face must go
// before the library that made them, and the content after everything that reads it.
struct Typeface::Handles {
    /// Both libraries read the font from here for as long as it is open.
    std::string content;
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    Owned<hb_font_t*, hb_font_destroy> shaper;
};

Typeface::Typeface(std::string content, std::string_view fileName, int id)
    : _handles(std::make_unique<Handles>()), _id(id) {
    // Moved into place before its address is handed out, because the libraries keep that address.
    // Handles are stored as soon as they are open, so a throw further down still releases them.
    _handles->content = std::move(content);
    const std::string& bytes = _handles->content;
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _handles->library.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), static_cast<FT_Long>(bytes.size()),
                           0, &face) != 0) {
        throw DataException("{} is not a font", fileName);
    }
    _handles->face.reset(face);

    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    _handles->stroker.reset(stroker);

    // The blob and the tables can go at the end of the constructor, since the shaper keeps its own
    // references to them.
    const Owned<hb_blob_t*, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    _handles->shaper.reset(hb_font_create(tables.get()));
}

// Defined here because Handles is an incomplete type in the header.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(_handles->face.get(), character) != 0;
}

std::vector<ShapedGlyph> Typeface::Shape(const TextRun& run) const {
    const Owned<hb_buffer_t*, hb_buffer_destroy> owner(hb_buffer_create());
    hb_buffer_t* buffer = owner.get();
    const std::vector<hb_codepoint_t> characters(run.paragraph.begin(), run.paragraph.end());
    hb_buffer_add_codepoints(buffer, characters.data(), static_cast<int>(characters.size()), run.start, run.length);
    hb_buffer_set_direction(buffer, run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Guessing fills in only what is not set yet. With the script fixed as common, it is not taken
    // from the letters, and prepared text is not given the joining forms of its script again.
    if (run.prepared) {
        hb_buffer_set_script(buffer, HB_SCRIPT_COMMON);
    }
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->shaper.get(), buffer, nullptr, 0);
    // HarfBuzz returns such a run from left to right, as it is seen; reversing it restores the
    // reading order that a Paragraph keeps.
    if (run.rightToLeft) {
        hb_buffer_reverse(buffer);
    }

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The shaper's scale is the font's own units by default: an advance of 500 in a font of 1000
    // units is 0.5 font sizes.
    const float unit = 1.0f / static_cast<float>(_handles->face->units_per_EM);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds the glyph's index in the font.
        glyphs.push_back({this, static_cast<int>(infos[i].codepoint), static_cast<int>(infos[i].cluster),
                          static_cast<float>(places[i].x_advance) * unit,
                          Vec2(places[i].x_offset, places[i].y_offset) * unit});
    }
    return glyphs;
}

Bitmap Typeface::Rasterise(int glyph, float size, float outline) const {
    FT_Face face = _handles->face.get();
    FT_Glyph shape = nullptr;
    // At 72 dots per inch a point is a pixel. The size and the stroker's radius stay on the shared
    // handles, so calls on one typeface must not overlap.
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(_handles->stroker.get(), ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border alone, which is the letter grown by the outline and filled.
        FT_Glyph_StrokeBorder(&shape, _handles->stroker.get(), false, true);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Owned only now, because stroking and rendering free the old glyph and put a new one in its
    // place. If rendering fails, the shape is still an outline and must not be read as a bitmap.
    const Owned<FT_Glyph, FT_Done_Glyph> owner(shape);
    return rendered ? ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Bitmap();
}

} // namespace Engine
