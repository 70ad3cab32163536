/*
 * Turns amounts into short text for display. A value is rounded to a whole number first, and its
 * size then picks plain digits, a suffix or an exponent.
 */
#include "Scripts/Utility/IntToStringExtencion.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace IntToStringExtencion {
namespace {

constexpr std::array SUFFIXES{"k", "m", "b", "aa", "ab", "ac", "ad", "ae", "af", "ag"};
constexpr std::size_t SHOWN_CHARACTERS = 5;

std::string FormatMagnitude(double whole) {
    if (whole < 1000) {
        return fmt::format("{:.0f}", whole);
    }
    // Fifteen significant digits: beyond them a double holds noise, and 1e23 would read 99.99ad.
    const std::string scientific = fmt::format("{:.14e}", whole);
    // Skips "e" and the sign, which is "+" for anything from 1000 up.
    const std::size_t mark = scientific.find('e');
    const std::size_t exponent = std::stoul(scientific.substr(mark + 2));
    std::string mantissa = scientific.substr(0, mark);

    // 12345 has exponent 4: the suffix index is 4 / 3 - 1 = 0, the point goes after two digits,
    // and the cut gives "12.34k".
    if (const std::size_t suffix = exponent / 3 - 1; suffix < SUFFIXES.size()) {
        mantissa.erase(1, 1).insert(exponent % 3 + 1, ".");
        return mantissa.substr(0, exponent == 3 ? SHOWN_CHARACTERS - 1 : SHOWN_CHARACTERS) + SUFFIXES[suffix];
    }
    mantissa.erase(mantissa.find_last_not_of("0.") + 1);
    return fmt::format("{}E{}", mantissa.substr(0, SHOWN_CHARACTERS), exponent);
}

} // namespace

std::string FormatBigNumber(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : "Infinity";
    }
    // Rounding before the choice of form makes 999.6 read "1.00k", and -0.4 read "0" without a
    // sign.
    const double whole = std::nearbyint(value);
    return (whole < 0 ? "-" : "") + FormatMagnitude(std::abs(whole));
}

std::string Counted(std::int64_t count, std::string_view one, std::string_view several) {
    return fmt::format("{} {}", count, count == 1 ? one : several);
}

} // namespace IntToStringExtencion
