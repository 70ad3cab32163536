#pragma once

#include <string>
#include <string_view>

namespace Vexa {

/// Devanagari text as the keystrokes that show it in a legacy font of the Kruti Dev encoding.
std::string UnicodeToKruti(std::string_view text);

} // namespace Vexa
