#pragma once

namespace Engine {

/// True in the development build, which has the cheats and writes its saves indented.
inline constexpr bool IS_DEBUG_BUILD = WUMBLETS_DEVELOPMENT;

} // namespace Engine
