/*
 * Keeps one set of components per tag, fed by the lifetime callbacks that Initialize registers.
 * OnInitialized adds a component under each of its tags, and OnDisposed takes it out again.
 */
#include "UI/Tags/TagManager.h"

#include "Engine/Core/Fields.h"
#include "Units/LifetimeManagement/Lifetime.h"

namespace Trelvik::Tags {

using namespace Engine;

REGISTER_INTERFACE(ITagManager);
REGISTER_TYPE(TagManager, ITagManager, Initilization::IInitializableSync);

const TaggedComponents& TagManager::GetObjectsWithTag(Ref<TagConfig> tag) const {
    const auto found = _dictionary.find(tag);
    if (found == _dictionary.end()) {
        throw KeyNotFoundException("Nothing has carried the tag \"{}\"", tag ? tag->Name() : "");
    }
    return found->second;
}

void TagManager::Initialize() {
    using Mabrion::LifetimeManagement::Lifetime;
    Lifetime::AddInitializedCallback<TagComponent>({this, &TagManager::OnInitialized});
    Lifetime::AddDisposedCallback<TagComponent>({this, &TagManager::OnDisposed});
}

void TagManager::OnInitialized(TagComponent& component) {
    for (const Ref<TagConfig>& tag : component.Tags()) {
        // The first component with a tag creates its set, which stays even when emptied, so a
        // later lookup does not throw.
        _dictionary[tag].Add(component);
    }
}

void TagManager::OnDisposed(TagComponent& component) {
    for (const Ref<TagConfig>& tag : component.Tags()) {
        // Looks the tag up without [], which would add an empty set for an unknown tag.
        if (const auto found = _dictionary.find(tag); found != _dictionary.end()) {
            found->second.Remove(component);
        }
    }
}

} // namespace Trelvik::Tags
