#pragma once

#include "Engine/Core/Exceptions.h"

namespace Ostrel::Common {

/// A directory that an operation needs is not there.
struct DirectoryNotFoundException : Engine::IOException {
    using IOException::IOException;
};

} // namespace Ostrel::Common
