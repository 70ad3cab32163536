/*
 * Declares the conversions between UTF-8 text and code points, and the white space among them.
 */
#pragma once

#include <string>
#include <string_view>

/// Between stored text and its characters.
namespace Ostrel::Common::Utf8 {

// Includes the no-break U+00A0, U+2007 and U+202F, but not the zero-width U+200B.
inline constexpr std::u32string_view WHITE_SPACE =
    U" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
    U"\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

} // namespace Ostrel::Common::Utf8
