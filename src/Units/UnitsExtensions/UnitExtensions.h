#pragma once

#include "Engine/Core/Sequence.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"

namespace Mabrion::UnitFramework::UnitExtensions {
namespace Detail {

template <class T>
Engine::Generator<Engine::Ref<T>> FindInRadius(Engine::Ref<const Engine::Transform> transform, float radius,
                                               std::span<Engine::Ref<Engine::Collider2D>> buffer,
                                               Engine::LayerMask layerMask) {
    const std::size_t count = Engine::Physics::OverlapCircle(transform->Position(), radius, buffer, layerMask);
    for (const Engine::Ref<Engine::Collider2D>& collider : buffer.first(count)) {
        if (T* unit = collider ? collider->GetComponent<T>() : nullptr) {
            co_yield unit;
        }
    }
}

} // namespace Detail

/// The `T` on the object of each 2D collider within the radius, for as many colliders as fit into the buffer. Every
/// loop over the result runs the query anew, so the buffer must last as long as the result.
template <class T>
Engine::Sequence<Engine::Ref<T>> GetUnitsInRadiusNonAlloc(Engine::Ref<const Engine::Transform> transform, float radius,
                                                          std::span<Engine::Ref<Engine::Collider2D>> buffer,
                                                          Engine::LayerMask layerMask) {
    return Engine::Sequence<Engine::Ref<T>>(
        [=] { return Detail::FindInRadius<T>(transform, radius, buffer, layerMask); });
}

} // namespace Mabrion::UnitFramework::UnitExtensions
