#pragma once

#include "Engine/Core/Type.h"

namespace Trelvik::Utility::UniqueIdentifier {

/// The key of a class in the registries that are keyed by class. It is the very object that `Engine::TypeOf` gives
/// for an instance of exactly `T`. Not for use before `main`.
template <class T>
struct TypeCache {
    static inline const Engine::Type& Value = Engine::TypeOf<T>();
};

} // namespace Trelvik::Utility::UniqueIdentifier
