#pragma once

#include <fmt/core.h>

#include <string>

namespace Ostrel::Common {

/// The version of one of the publisher's packages.
struct Version {
    int major = 0;
    int minor = 0;
    int build = 0;

    std::string ToString() const { return fmt::format("{}.{}.{}", major, minor, build); }
};

} // namespace Ostrel::Common
