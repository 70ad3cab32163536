#pragma once

/// What a host needs to know to start the game.
namespace Launch {

inline constexpr const char* COMPANY_NAME = "Ostrel";
inline constexpr const char* PRODUCT_NAME = "Wumblets";
inline constexpr const char* CONTEXT_TEMPLATE = "ProjectContext";
inline constexpr const char* FIRST_SCENE = "Loading";
/// What the loading screen says when a start-up step fails, and a plain window where that screen cannot be built.
inline constexpr const char* CANNOT_START_MESSAGE = "The game cannot start.\nPlease reinstall it.";

} // namespace Launch
