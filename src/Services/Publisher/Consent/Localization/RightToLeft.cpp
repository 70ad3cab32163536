/*
 * Turns text from reading order into visual order with FriBidi. Both public functions go through
 * LinesAsSeen, which decodes the UTF-8, passes each line to AsSeen and encodes the joined result.
 * They differ only in the shaping flags.
 */
#include "Services/Publisher/Consent/Localization/RightToLeft.h"

#include "Services/Publisher/Utf8.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

using namespace Ostrel::Common;

namespace Vexa {
namespace {

// The FriBidi calls build on each other: character types give brackets, both give levels, and
// levels with joining types give the letter shapes. Reordering comes last, because shaping needs
// neighbours in reading order. If levels or reordering fail, the line is returned as it came.
std::u32string AsSeen(std::u32string_view line, FriBidiFlags shaping) {
    std::vector<FriBidiChar> text(line.begin(), line.end());
    const auto length = FriBidiStrIndex(text.size());
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    std::vector<FriBidiArabicProp> joins(length);

    // The direction is fixed and not detected, so a line that begins with a Latin word is still
    // laid out from the right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
        return std::u32string(line);
    }
    fribidi_get_joining_types(text.data(), length, joins.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joins.data());
    fribidi_shape(shaping, levels.data(), length, joins.data(), text.data());
    if (!fribidi_reorder_line(shaping, types.data(), length, 0, direction, levels.data(), text.data(), nullptr)) {
        return std::u32string(line);
    }

    // A ligature leaves a filler in the place of its other letter.
    std::erase(text, FRIBIDI_CHAR_FILL);
    return {text.begin(), text.end()};
}

std::string LinesAsSeen(std::string_view text, FriBidiFlags shaping) {
    const std::u32string characters = Utf8::Decode(text);
    std::u32string seen;
    for (std::size_t start = 0; start < characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        // The line break is added outside the conversion, so it stays at the end of its line. For
        // "ab\ncd", end is 2 and start becomes 3; the last line ends at 5, where substr adds
        // nothing.
        seen += AsSeen(characters.substr(start, end - start), shaping) + characters.substr(end, 1);
        start = end + 1;
    }
    return Utf8::Encode(seen);
}

} // namespace

std::string TextRtlConverter::Convert(std::string_view text) {
    return LinesAsSeen(text, FRIBIDI_FLAGS_DEFAULT);
}

std::string ArabicFixer::Fix(std::string_view text) {
    return LinesAsSeen(text, FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC);
}

} // namespace Vexa
