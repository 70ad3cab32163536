#pragma once

#include "Engine/Assets/DataReader.h"

namespace Engine {

class Component;
class SceneObject;

/// Builds a template from its document. An object is written as
///
///     { "active": true, "layer": "Cell", "position": [0, 1, 0], "rotation": [0, 180, 0], "scale": 2,
///       "components": { "Class": { fields... }, "Class#2": { ... } },
///       "children": { "Name": { ... } } }
///
/// with every member optional. A component derived from `Transform` takes the plain one's place, and its class
/// is that of the children's too unless they name another.
///
/// A reference into the tree is "@Panel/Title". The path is tried from the component's own object, then from each
/// of its ancestors, and the nearest object that fits the field wins; "@" alone is the nearest of these itself.
/// A step can be "..", and ":Class" at the end picks among several components.
class TemplateReader final : private IReferences {
public:
    /// Creates the objects and components. `assets` reads the references that lead out of the tree.
    TemplateReader(const DataReader& document, const std::string& name, IReferences& assets);

    SceneObject& Root() const { return *_root; }
    void ReadFields();

private:
    SceneObject& CreateObject(const DataReader& data, const std::string& name, SceneObject* parent);
    Object* Read(const DataReader& data, ReferenceKind kind) override;
    Json Write(const Object& object) override { return _assets.Write(object); }

    IReferences& _assets;
    std::vector<std::pair<Component*, DataReader>> _components;
    std::vector<std::pair<SceneObject*, DataReader>> _objects;
    SceneObject* _root;
    SceneObject* _beingRead = nullptr;
};

/// The object itself if it fits, else its first component that does, else null.
Object* SelectReferenced(Object& object, ReferenceKind kind, const Type* onlyClass = nullptr);

} // namespace Engine
