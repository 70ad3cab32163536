#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Engine {
namespace Detail {

/// The enumerator's name as the compiler prints it, or nothing for a value without one.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name = name.substr(0, name.find_last_of(']'));
    name = name.substr(name.find_last_of(":) ") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class Enum, int... Values>
constexpr auto EnumeratorNames(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}

} // namespace Detail

/// The names of a scoped enumeration's values 0 to 31, by value. Assets name their values with these.
template <class Enum>
inline constexpr auto ENUM_NAMES = Detail::EnumeratorNames<Enum>(std::make_integer_sequence<int, 32>());

/// For an enumeration of flags, combined with `|`: the bits that its values may hold. Assets write such a value as a
/// number, and no other bits are read.
template <class Enum>
inline constexpr int ENUM_FLAGS = 0;

/// The value's name in the source, or an empty text for a value that has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < ENUM_NAMES<Enum>.size() ? ENUM_NAMES<Enum>[index] : std::string_view();
}

} // namespace Engine
