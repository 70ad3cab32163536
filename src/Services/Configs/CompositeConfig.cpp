/*
 * Maintains the index by class that a composite config answers lookups from. Reading from data
 * rebuilds that index from the listed parts, while parts added in code go straight into it and not
 * into the list, so a later read drops them.
 */
#include "Services/Configs/CompositeConfig.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Sprite.h"

namespace Trelvik::Configs {

REGISTER_INTERFACE(ICompositeConfigPart);
REGISTER_TYPE(Bool, TypedValue<bool>);
REGISTER_TYPE(Int, TypedValue<int>);
REGISTER_TYPE(IntValue, Int);
REGISTER_TYPE(Float, TypedValue<float>);
REGISTER_TYPE(String, TypedValue<std::string>);
REGISTER_TYPE(Icon, TypedValue<Engine::Ref<Engine::Sprite>>);
REGISTER_TYPE(Model, TypedValue<Engine::Ref<Engine::SceneObject>>);
REGISTER_TYPE(Bestseller, ICompositeConfigPart);
REGISTER_TYPE(Notification, ICompositeConfigPart);

void CompositeConfig::Describe(Engine::Fields<CompositeConfig>& fields) {
    fields.Add("parts", &CompositeConfig::parts);
    fields.AfterRead(&CompositeConfig::OnAfterDeserialize);
}

CompositeConfig& CompositeConfig::SetParent(const CompositeConfig* parent) {
    _parent = parent;
    return *this;
}

CompositeConfig& CompositeConfig::Add(std::shared_ptr<ICompositeConfigPart> part) {
    const ICompositeConfigPart& added = part ? *part : throw Engine::ArgumentNullException("part");
    // The key is the object's runtime class, so an `IntValue` is stored apart from an `Int`.
    // `added` refers to the object and not to the pointer, so it stays usable once `part` is moved
    // from.
    _dictionary[&Engine::TypeOf(added)] = std::move(part);
    return *this;
}

void CompositeConfig::OnAfterDeserialize() {
    _dictionary.Clear();
    for (const auto& part : parts) {
        const ICompositeConfigPart& listed = part ? *part : throw Engine::DataException("one of the parts is empty");
        _dictionary.Add(&Engine::TypeOf(listed), part);
    }
}

} // namespace Trelvik::Configs
