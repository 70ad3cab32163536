#pragma once

#include <string>
#include <string_view>

namespace Ostrel::Common {

inline constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

/// Whether the text is empty or all white space.
inline bool IsBlank(std::string_view text) {
    return text.find_first_not_of(WHITE_SPACE) == std::string_view::npos;
}

inline std::string Trim(std::string text) {
    text.erase(text.find_last_not_of(WHITE_SPACE) + 1);
    return text.erase(0, text.find_first_not_of(WHITE_SPACE));
}

} // namespace Ostrel::Common
