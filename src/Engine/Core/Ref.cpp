/*
 * Throws for Ref outside its template: when a Ref without a living object is followed, and when an
 * object does not derive from Object.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/Exceptions.h"

namespace Engine::Detail {

void ThrowMissingReference(bool wasSet) {
    throw MissingReferenceException(wasSet ? "The object has been destroyed; test the Ref before following it"
                                           : "The Ref was never set");
}

void ThrowNotAnObject(const std::type_info& type) {
    throw InvalidCastException("{} is not an engine object, so a Ref cannot hold it", Demangle(type.name()));
}

} // namespace Engine::Detail
