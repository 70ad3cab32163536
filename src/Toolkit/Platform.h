#pragma once

/// What the program is built for. The desktop host stands in for an Android phone.
namespace Ostrel::Common::Platform {

inline constexpr bool IsEditor = false;
inline constexpr bool IsAndroid = true;
inline constexpr bool IsIos = false;

} // namespace Ostrel::Common::Platform
