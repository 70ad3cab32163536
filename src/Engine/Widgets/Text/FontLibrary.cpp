/*
 * Opens font files by name and finds a face for a character that the preferred one lacks. Get and
 * FaceFor both go through Find, which looks in _faces first and then in the font folders, and
 * stores what it found. They differ in what a missing file means: Get throws, while FaceFor moves
 * on to the next candidate.
 */
#include "Engine/Widgets/Text/FontLibrary.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"

#include <hb.h>

namespace Engine {
namespace {

/// The largest of the installed faces takes 5 MB.
constexpr std::size_t MOST_FONT_BYTES = std::size_t(16) << 20;

/// A font is opened from these alone, as a regular file: a name that leads out of them is refused.
constexpr const char* FONT_FOLDERS[] = {WUMBLETS_MAIN_FONT_FOLDER, WUMBLETS_FALLBACK_FONT_FOLDER};

// A script without a row here goes straight to the general faces.
constexpr std::pair<hb_script_t, std::string_view> SCRIPT_FACES[] = {
    {HB_SCRIPT_ARABIC, "NotoSansArabic-Bold.ttf"},     {HB_SCRIPT_ARMENIAN, "NotoSansArmenian-Bold.ttf"},
    {HB_SCRIPT_BENGALI, "NotoSansBengali-Bold.ttf"},   {HB_SCRIPT_DEVANAGARI, "NotoSansDevanagari-Bold.ttf"},
    {HB_SCRIPT_GEORGIAN, "NotoSansGeorgian-Bold.ttf"}, {HB_SCRIPT_HEBREW, "NotoSansHebrew-Bold.ttf"},
    {HB_SCRIPT_TAMIL, "NotoSansTamil-Bold.ttf"},       {HB_SCRIPT_TELUGU, "NotoSansTelugu-Bold.ttf"},
    {HB_SCRIPT_THAI, "NotoSansThai-Bold.ttf"},
};

// Tried in this order; the first that has the character is taken.
constexpr std::string_view GENERAL_FACES[] = {"NotoSans-Bold.ttf", "NotoSansSymbols-Bold.ttf",
                                              "NotoSansSymbols2-Regular.ttf"};

} // namespace

const Typeface& FontLibrary::Get(std::string_view fileName) {
    const Typeface* face = Find(fileName);
    if (!face) {
        throw DataException("The font {} is not installed", fileName);
    }
    return *face;
}

const Typeface& FontLibrary::FaceFor(char32_t character, const Typeface& preferred) {
    if (preferred.Has(character)) {
        return preferred;
    }
    const auto faceWithIt = [&](std::string_view fileName) {
        const Typeface* face = Find(fileName);
        // A face made for a script may still lack one of its characters, so having the file is not
        // enough.
        return face && face->Has(character) ? face : nullptr;
    };
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    for (const auto& [faceScript, fileName] : SCRIPT_FACES) {
        if (const Typeface* face = faceScript == script ? faceWithIt(fileName) : nullptr) {
            return *face;
        }
    }
    for (const std::string_view fileName : GENERAL_FACES) {
        if (const Typeface* face = faceWithIt(fileName)) {
            return *face;
        }
    }
    return preferred;
}

const Typeface* FontLibrary::Find(std::string_view fileName) {
    if (const auto known = _faces.find(fileName); known != _faces.end()) {
        return known->second.get();
    }
    // The length of 2 is needed, because a view made from the literal alone would end before its
    // null character and look only for the slash.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
        throw DataException("The font \"{}\" is not the name of a file: a font is named by its file alone", fileName);
    }
    std::unique_ptr<Typeface> face;
    for (const std::filesystem::path folder : FONT_FOLDERS) {
        std::error_code unknown;
        // The first folder that has the name wins. With the error code, a missing folder counts as
        // a missing file and does not throw. A symbolic link counts as existing here, even if it
        // leads nowhere, and is left to ReadRegular.
        if (!face && exists(symlink_status(folder / fileName, unknown))) {
            face = std::make_unique<Typeface>(Files::ReadRegular(folder / fileName, MOST_FONT_BYTES), fileName,
                                              static_cast<int>(_faces.size()));
        }
    }
    // A null face is stored for a missing file. If reading or opening throws, nothing is stored,
    // and the next call tries again.
    return _faces.emplace(fileName, std::move(face)).first->second.get();
}

} // namespace Engine
