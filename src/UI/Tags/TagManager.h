#pragma once

#include "Services/Initilization/IInitializable.h"
#include "UI/Tags/ITagManager.h"

namespace Trelvik::Tags {

/// Follows the tag components through the lifetime registry. It misses those initialized before its start-up step.
class TagManager final : public ITagManager, public Initilization::IInitializableSync {
public:
    const TaggedComponents& GetObjectsWithTag(Engine::Ref<TagConfig> tag) const override;
    void Initialize() override;

private:
    void OnInitialized(TagComponent& component);
    void OnDisposed(TagComponent& component);

    // A node map, because the sets are handed out and so must never move.
    std::unordered_map<Engine::Ref<TagConfig>, TaggedComponents> _dictionary;
};

} // namespace Trelvik::Tags
