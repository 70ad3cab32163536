#pragma once

#include "Engine/Widgets/RectTransform.h"
#include "Events/Utility/Serializables/SerializableDictionary.h"
#include "Services/Configs/Config.h"

namespace Trelvik::UIFramework {

/// Names a layer of the UI by its identity alone.
class UILayerConfig final : public Engine::Asset {};

/// The top of one screen's UI, which offers the layers that windows open in.
class UIGroup : public Engine::Behaviour {
public:
    template <class Key, class Value>
    using Dictionary = Utility::UniqueIdentifier::SerializableDictionary<Engine::Ref<Key>, Engine::Ref<Value>>;

    static void Describe(Engine::Fields<UIGroup>& fields);

    Dictionary<UILayerConfig, Engine::RectTransform> Layers;
    Dictionary<Configs::Config, Engine::Transform> ParticleAnchors;

protected:
    UIGroup() = default;
};

} // namespace Trelvik::UIFramework
