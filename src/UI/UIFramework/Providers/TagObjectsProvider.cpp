/*
 * Turns a tag into a lazy sequence of scene objects, by asking the injected tag manager when the
 * sequence is read.
 */
#include "UI/UIFramework/Providers/TagObjectsProvider.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Trelvik::UIFramework::Providers {
namespace {

using namespace Engine;

// Takes the tag by value because a coroutine's frame keeps a copy of such a parameter, while a
// reference could dangle between two steps.
Generator<Ref<Object>> ObjectsWith(const Tags::ITagManager* tagManager, Ref<Tags::TagConfig> tag) {
    for (const Ref<Tags::TagComponent> component : tagManager->GetObjectsWithTag(tag)) {
        co_yield component->GetSceneObject();
    }
}

} // namespace

REGISTER_INTERFACE(IObjectsProvider);
REGISTER_TYPE(TagObjectsProvider, IObjectsProvider);

void TagObjectsProvider::Describe(Fields<TagObjectsProvider>& fields) {
    fields.Add("TagConfig", &TagObjectsProvider::TagConfig);
    fields.Inject(&TagObjectsProvider::_tagManager);
}

Sequence<Ref<Object>> TagObjectsProvider::Provide() const {
    // Captures copies and not `this`, so the sequence can outlive the provider, though not the tag
    // manager.
    return Sequence<Ref<Object>>([tagManager = _tagManager, tag = TagConfig] { return ObjectsWith(tagManager, tag); });
}

} // namespace Trelvik::UIFramework::Providers
