#pragma once

#include "UI/Tags/TagComponent.h"

namespace Trelvik::Tags {

using TaggedComponents = Engine::OrderedSet<Engine::Ref<TagComponent>>;

/// Finds the components that carry a tag.
class ITagManager {
public:
    virtual ~ITagManager() = default;

    /// The set itself, which goes on changing as components come and go. Throws `KeyNotFoundException` for a tag that
    /// none has ever carried.
    virtual const TaggedComponents& GetObjectsWithTag(Engine::Ref<TagConfig> tag) const = 0;
};

} // namespace Trelvik::Tags
