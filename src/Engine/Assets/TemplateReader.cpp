/*
 * Builds a tree of scene objects from a template document in two passes. The constructor creates
 * each object and component and notes it beside its data; ReadFields then fills the components,
 * checks what they need and applies the objects' own settings. As the whole tree stands before any
 * field is read, an "@" reference can point to an object that comes later in the document.
 * `_beingRead` links the passes to Read: it holds the object that such a reference is searched
 * from.
 */
#include "Engine/Assets/TemplateReader.h"

#include "Engine/Assets/Codec.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

const Type& ComponentClass(const std::string& key, const DataReader& data) {
    // What follows a '#' only tells keys apart, so one object can carry "Collider" and
    // "Collider#2", both of class Collider.
    return data.ClassNamed(key.substr(0, key.find('#')), TypeOf<Component>());
}

std::vector<std::pair<std::string, DataReader>> MembersOf(const DataReader& object, std::string_view name) {
    const std::optional<DataReader> member = object.Find(name);
    return member ? member->Members() : std::vector<std::pair<std::string, DataReader>>();
}

/// A scale sizes the colliders below the object too, and one far beyond any that content needs stalls the physics.
Vec3 ScaleOf(const DataReader& data) {
    constexpr float MOST_SCALE = 1000;
    const Vec3 scale = data.As<Vec3>();
    if (!Detail::IsWithin(scale, -MOST_SCALE, MOST_SCALE)) {
        data.Fail(fmt::format("expected a number from {} to {}", -MOST_SCALE, MOST_SCALE));
    }
    return scale;
}

void ReadObjectSettings(const DataReader& data, SceneObject& object) {
    for (const auto& [key, value] : data.Members()) {
        if (key == "active") {
            object.SetActive(value.Bool());
        } else if (key == "layer") {
            object.SetLayer(value.Text());
        } else if (key == "position") {
            object.GetTransform().SetLocalPosition(value.As<Vec3>());
        } else if (key == "rotation") {
            object.GetTransform().SetLocalRotation(EulerRotation(value.As<Vec3>()));
        } else if (key == "scale") {
            object.GetTransform().SetLocalScale(ScaleOf(value));
        } else if (key != "components" && key != "children") {
            // The two names let through were already handled by CreateObject; any other is taken
            // for a mistake.
            value.Fail("a scene object has no such field");
        }
    }
}

/// Throws at the component's field unless its object carries each component that it needs.
void RequireNeededComponents(const Component& component, const DataReader& fields) {
    const SceneObject& object = component.GetSceneObject();
    // The callback does not use the pointer to the part, so casting away const changes nothing.
    TypeOf(component).ForEachPart(
        const_cast<void*>(dynamic_cast<const void*>(&component)), [&](const Type::Members& members, void* /*part*/) {
            for (const Type* needed : members.neededComponents) {
                const auto isNeeded = [needed](const Component* other) { return TypeOf(*other).Is(*needed); };
                if (std::ranges::none_of(object.GetComponents<Component>(), isNeeded)) {
                    fields.Fail(fmt::format("needs a {} on its object", needed->Name()));
                }
            }
        });
}

} // namespace

// CreateObject already adds to `_objects` and `_components` while `_root` is being initialized, so
// the class must declare both ahead of it.
TemplateReader::TemplateReader(const DataReader& document, const std::string& name, IReferences& assets)
    : _assets(assets), _root(&CreateObject(document, name, nullptr)) {}

SceneObject& TemplateReader::CreateObject(const DataReader& data, const std::string& name, SceneObject* parent) {
    const auto components = MembersOf(data, "components");
    // The transform's class has to be known before the object is created. A child takes the class
    // of its parent's transform unless its own components name one.
    const Type* transformClass = parent ? &TypeOf(parent->GetTransform()) : &TypeOf<Transform>();
    for (const auto& [key, fields] : components) {
        if (const Type& type = ComponentClass(key, fields); type.Is(TypeOf<Transform>())) {
            transformClass = &type;
        }
    }

    SceneObject& object =
        World::Current().CreateObject(name, parent ? &parent->GetTransform() : nullptr, nullptr, *transformClass);
    _objects.emplace_back(&object, data);
    for (const auto& [key, fields] : components) {
        const Type& type = ComponentClass(key, fields);
        // The entry that names the transform stands for the one the object was created with;
        // adding it would make a second.
        _components.emplace_back(type == *transformClass ? &object.GetTransform() : &object.AddComponent(type), fields);
    }
    for (const auto& [childName, child] : MembersOf(data, "children")) {
        CreateObject(child, childName, &object);
    }
    return object;
}

void TemplateReader::ReadFields() {
    for (const auto& [component, fields] : _components) {
        // Must be set before the fields are read, since Read starts its search there.
        _beingRead = &component->GetSceneObject();
        // Sends references to this reader's Read first, which passes on those without an '@'.
        fields.With(*this).ReadFields(TypeOf(*component), dynamic_cast<void*>(component));
    }
    for (const auto& [component, fields] : _components) {
        RequireNeededComponents(*component, fields);
    }
    // Comes last, so that an object is made active or inactive with its components already filled
    // in.
    for (const auto& [object, data] : _objects) {
        ReadObjectSettings(data, *object);
    }
}

Object* TemplateReader::Read(const DataReader& data, ReferenceKind kind) {
    // An asset written in place is a JSON object, whose text is empty, so it goes on to `_assets`
    // like a plain path.
    std::string_view path = data.Value().Text();
    if (!path.starts_with('@')) {
        return _assets.Read(data, kind);
    }
    path.remove_prefix(1);
    const Type* onlyClass = nullptr;
    // "@Abilities:Collider" searches for "Abilities" and accepts only a Collider there; without
    // the colon, the field's own kind decides.
    if (const std::size_t colon = path.find(':'); colon != std::string_view::npos) {
        onlyClass = &data.ClassNamed(path.substr(colon + 1), TypeOf<Component>());
        path = path.substr(0, colon);
    }
    // Searches from the object being read, then from each parent in turn, so the nearest match
    // wins. An object that is found but has nothing suitable does not end the climb.
    for (Transform* from = &_beingRead->GetTransform(); from; from = from->Parent()) {
        const Transform* found = from->Find(path);
        if (Object* match = found ? SelectReferenced(found->GetSceneObject(), kind, onlyClass) : nullptr) {
            return match;
        }
    }
    data.Fail(fmt::format("there is no {} at \"{}\"", (onlyClass ? *onlyClass : kind.type).Name(), data.Text()));
}

// Prefers the object itself, unless a class is named, and then takes the first component that fits
// both the field's kind and that class. An asset that is not accepted has no components to try and
// gives null.
Object* SelectReferenced(Object& object, ReferenceKind kind, const Type* onlyClass) {
    if (!onlyClass && kind.accepts(object)) {
        return &object;
    }
    if (const auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        for (Component* component : sceneObject->GetComponents<Component>()) {
            if (kind.accepts(*component) && (!onlyClass || TypeOf(*component).Is(*onlyClass))) {
                return component;
            }
        }
    }
    return nullptr;
}

} // namespace Engine
