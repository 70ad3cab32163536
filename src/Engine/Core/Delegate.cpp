/*
 * Keeps the throw out of the template, whose header includes no exceptions.
 */
#include "Engine/Core/Delegate.h"

#include "Engine/Core/Exceptions.h"

namespace Engine::Detail {

void ThrowEmptyDelegate() {
    throw InvalidOperationException("An empty delegate was called; test it first");
}

} // namespace Engine::Detail
