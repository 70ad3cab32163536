#pragma once

#include "UI/Tags/ITagManager.h"
#include "UI/UIFramework/Providers/IObjectsProvider.h"

namespace Trelvik::UIFramework::Providers {

/// Provides the scene objects that carry a tag at the time when they are read.
class TagObjectsProvider final : public IObjectsProvider {
public:
    static void Describe(Engine::Fields<TagObjectsProvider>& fields);

    Engine::Sequence<Engine::Ref<Engine::Object>> Provide() const override;

private:
    Engine::Ref<Tags::TagConfig> TagConfig;

    Tags::ITagManager* _tagManager = nullptr;
};

} // namespace Trelvik::UIFramework::Providers
