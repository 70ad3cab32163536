/*
 * Converts between UTF-8 and code points through FriBidi, each way filling a buffer of the largest
 * size needed and cutting it to the returned count.
 */
#include "Services/Publisher/Utf8.h"

#include <fribidi.h>

#include <vector>

namespace Ostrel::Common::Utf8 {

std::u32string Decode(std::string_view text) {
    // A character takes at least one byte: the 5 bytes of "é€" give 2.
    std::vector<FriBidiChar> characters(text.size());
    characters.resize(fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(), FriBidiStrIndex(text.size()),
                                                 characters.data()));
    return {characters.begin(), characters.end()};
}

std::string Encode(std::u32string_view characters) {
    constexpr std::size_t MAX_CHARACTER_BYTES = 4;
    const std::vector<FriBidiChar> source(characters.begin(), characters.end());
    // The extra byte holds the zero that FriBidi writes after the text.
    std::string text(source.size() * MAX_CHARACTER_BYTES + 1, '\0');
    text.resize(
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, source.data(), FriBidiStrIndex(source.size()), text.data()));
    return text;
}

} // namespace Ostrel::Common::Utf8
