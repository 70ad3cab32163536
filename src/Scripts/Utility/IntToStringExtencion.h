#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace IntToStringExtencion {

/// The short text of an amount, rounded to a whole number and then cut, never rounded up: "999", "1.23k", "123.4m",
/// "1.000aa", and from 10^33 on "1.234E33".
std::string FormatBigNumber(double value);

/// The count with the word for one or for several of what it counts: "1 fighter", "0 fighters", "3 fighters".
std::string Counted(std::int64_t count, std::string_view one, std::string_view several);

} // namespace IntToStringExtencion
