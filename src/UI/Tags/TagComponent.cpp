/*
 * Exposes a component's tags as an asset field and copies them in Construct into the set that
 * Tags() returns, empty until then.
 */
#include "UI/Tags/TagComponent.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::Tags {

using namespace Engine;

REGISTER_TYPE(TagConfig, Asset);
REGISTER_TYPE(TagComponent, Mabrion::LifetimeManagement::LifetimeBehaviour);

void TagComponent::Describe(Fields<TagComponent>& fields) {
    fields.Add("tags", &TagComponent::tags);
}

void TagComponent::Construct() {
    for (const Ref<TagConfig>& tag : tags) {
        _tags.Add(tag);
    }
}

} // namespace Trelvik::Tags
