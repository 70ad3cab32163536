#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Sequence.h"

namespace Trelvik::UIFramework::Providers {

/// An asset's way of naming objects that it cannot refer to.
class IObjectsProvider {
public:
    virtual ~IObjectsProvider() = default;
    virtual Engine::Sequence<Engine::Ref<Engine::Object>> Provide() const = 0;
};

} // namespace Trelvik::UIFramework::Providers
