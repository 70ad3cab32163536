#pragma once

#include <string>
#include <string_view>

// Both prepare text for a renderer that sets glyphs from left to right as they come. They work line by line, so the
// lines still read from the top, and the result must not be wrapped. Latin words and numbers keep their direction.

namespace Vexa::TextRtlConverter {

/// The text in the order in which it is seen.
std::string Convert(std::string_view text);

} // namespace Vexa::TextRtlConverter

namespace Vexa::ArabicFixer {

/// The text in the order in which it is seen, with its letters in their contextual forms and ligatures.
std::string Fix(std::string_view text);

} // namespace Vexa::ArabicFixer
