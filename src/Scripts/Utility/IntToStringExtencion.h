#pragma once

#include <string>

namespace IntToStringExtencion {

/// The short text of an amount, rounded to a whole number and then cut, never rounded up: "999", "1.23k", "123.4m",
/// "1.000aa", and from 10^33 on "1.234E33".
std::string FormatBigNumber(double value);

} // namespace IntToStringExtencion
