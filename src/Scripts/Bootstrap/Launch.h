#pragma once

/// What a host needs to know to start the game.
namespace Launch {

inline constexpr const char* COMPANY_NAME = "Ostrel";
inline constexpr const char* PRODUCT_NAME = "Wumblets";
inline constexpr const char* CONTEXT_TEMPLATE = "ProjectContext";
inline constexpr const char* FIRST_SCENE = "Loading";

} // namespace Launch
