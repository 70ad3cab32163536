#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/OrderedMap.h"
#include "Units/LifetimeManagement/LifetimeBehaviour.h"

namespace Trelvik::Tags {

/// Names a tag by its identity alone.
class TagConfig final : public Engine::Asset {};

/// Lets assets find its object by a tag, while its lifetime is initialized.
class TagComponent final : public Mabrion::LifetimeManagement::LifetimeBehaviour {
public:
    static void Describe(Engine::Fields<TagComponent>& fields);

    const Engine::OrderedSet<Engine::Ref<TagConfig>>& Tags() const { return _tags; }

private:
    void Construct() override;

    std::vector<Engine::Ref<TagConfig>> tags;

    Engine::OrderedSet<Engine::Ref<TagConfig>> _tags;
};

} // namespace Trelvik::Tags
