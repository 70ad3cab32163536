#pragma once

#include <string>
#include <string_view>

/// Changes of case for ASCII names, the same in every locale.
namespace StringExtension {

std::string ToLower(std::string_view text);

/// "ActorType" gives "actor_type", and "HTMLParser" gives "html_parser".
std::string ToSnakeCase(std::string_view name);

} // namespace StringExtension
