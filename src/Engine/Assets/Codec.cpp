/*
 * Turns a described object's fields into JSON and copies them into another object of the same
 * class. Both walk the object part by part through its Type and let each part's beforeWrite hook
 * run before its fields are taken. The Detail functions add what pointers need: the handling of
 * null, the "class" member that names the class, and the creation of the new object.
 */
#include "Engine/Assets/Codec.h"

namespace Engine {
namespace {

void ForEachPartToWrite(const Type& type, const void* instance,
                        const std::function<void(const Type::Members&, void*)>& visit) {
    // The hook only brings the stored form of a value up to date.
    type.ForEachPart(const_cast<void*>(instance), [&](const Type::Members& members, void* part) {
        // Runs before the part is visited, so that the visitor sees the fields as the hook left
        // them.
        if (members.beforeWrite) {
            members.beforeWrite(part);
        }
        visit(members, part);
    });
}

} // namespace

Json WriteFields(const Type& type, const void* instance, IReferences* references) {
    Json object = Json::Object();
    ForEachPartToWrite(type, instance, [&](const Type::Members& members, void* part) {
        for (const Type::Field& field : members.fields) {
            object.Set(field.name, field.write(part, references));
        }
    });
    return object;
}

void CopyFields(const Type& type, const void* from, void* to, const CloneMap& clones) {
    // Both objects are of the same class, so a part lies at the same offset in each.
    ForEachPartToWrite(type, from, [&](const Type::Members& members, void* part) {
        const std::ptrdiff_t offset = static_cast<char*>(part) - static_cast<const char*>(from);
        for (const Type::Field& field : members.fields) {
            field.copy(part, static_cast<char*>(to) + offset, clones);
        }
    });
    // A second pass, so that each hook finds the fields of all parts already copied.
    type.ForEachPart(to, [](const Type::Members& members, void* part) {
        if (members.afterRead) {
            members.afterRead(part);
        }
    });
}

namespace Detail {

Json WriteReference(const Object* object, IReferences* references) {
    // Null comes first, so that an empty reference can be written even where no references are
    // given.
    if (!object) {
        return {};
    }
    if (!references) {
        throw InvalidOperationException("This kind of document cannot refer to a {}", TypeOf(*object).Name());
    }
    return references->Write(*object);
}

Json WriteWithClass(const AnyObject& object, IReferences* references) {
    if (!object) {
        return {};
    }
    Json json = WriteFields(object.GetType(), object.Address(), references);
    // The full name, because ReadWithClass fails on a short name that several fitting classes
    // share.
    json.Set("class", object.GetType().FullName());
    return json;
}

AnyObject ReadWithClass(const DataReader& data, const Type& base) {
    if (data.Value().IsNull()) {
        return {};
    }
    const Type& type = data.Class(base);
    AnyObject object(type.Create(), type);
    data.ReadFields(type, object.Address());
    return object;
}

AnyObject CopyWithClass(const AnyObject& object, const CloneMap& clones) {
    if (!object) {
        return {};
    }
    AnyObject copy(object.GetType().Create(), object.GetType());
    // Sets described fields only; the others keep what Create or an afterRead hook gives them.
    CopyFields(object.GetType(), object.Address(), copy.Address(), clones);
    return copy;
}

} // namespace Detail
} // namespace Engine
