#pragma once

#include "Engine/Core/Exceptions.h"

namespace Testing {

/// Ends a long run at its first fault, since all that follows would only repeat it.
template <class... Arguments>
void Require(bool holds, fmt::format_string<Arguments...> fault, Arguments&&... arguments) {
    if (!holds) {
        throw Engine::Exception(fmt::format(fault, std::forward<Arguments>(arguments)...));
    }
}

} // namespace Testing
