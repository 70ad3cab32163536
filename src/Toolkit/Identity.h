#pragma once

#include "Engine/Core/Type.h"

/// Names that are unique to the running application, such as keys in a store that it shares with others.
namespace Ostrel::Common::Identity {

std::string CompanyName();
std::string ProductName();

/// "Company_Product".
std::string Value();

/// The prefix, `Value`, the type's full name and the suffix, joined with "_", which also takes the place of every
/// blank, "-", ",", "." and "::". A blank prefix or suffix is left out.
std::string GetUniqueId(const Engine::Type& type, const std::string& prefix = "", const std::string& suffix = "");

} // namespace Ostrel::Common::Identity
