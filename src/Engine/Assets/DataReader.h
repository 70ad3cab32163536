#pragma once

#include "Engine/Assets/Json.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Type.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

template <class T>
struct Codec;

/// The class of object that a reference field can hold.
struct ReferenceKind {
    const Type& type;
    bool (*accepts)(const Object&);

    template <class T>
    static ReferenceKind Of() {
        return {TypeOf<T>(), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }
};

/// How a kind of document writes down references to engine objects. Empty references never reach it.
class IReferences {
public:
    virtual ~IReferences() = default;
    virtual Object* Read(const DataReader& data, ReferenceKind kind) = 0;
    virtual Json Write(const Object& object) = 0;
};

/// Where the values of a document that it did not write itself came from, by the field's path: the shared value that
/// the field stood for, as in "Palette.json: gold", or the field of the document that it extends, as in
/// "Fighters/Bomb.json: children.Abilities".
using SharedValueOrigins = std::map<std::string, std::string, std::less<>>;

/// Where the field's value was written, when it or a field that holds it came from another document: the origin of the
/// nearest such field with the rest of the path after it, as in "Palette.json: sides[1]".
std::optional<std::string> OriginOf(const SharedValueOrigins& origins, std::string_view field);

/// A place in a JSON document. Reading something else than what stands there throws a `DataException` that names
/// the file and the field, and the document and field that the value came from where another wrote it. It borrows
/// the document and the origins.
class DataReader {
public:
    enum class Rules {
        /// Hand-written: a name that the class lacks is a typing mistake.
        Asset,
        /// Written by another version of the game: names match in any case, and unknown ones are ignored.
        Record,
    };

    DataReader(const Json& json, std::string_view file, Rules rules, IReferences* references = nullptr,
               const SharedValueOrigins* origins = nullptr)
        : _json(&json), _file(file), _rules(rules), _references(references), _origins(origins) {}

    const Json& Value() const { return *_json; }
    DataReader With(IReferences& references) const;
    /// Under the record rules, notes the place of every member that no field takes, here and below.
    DataReader NotingUnknownNames(std::vector<std::string>& places) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    template <class T>
    T As() const {
        T value{};
        Codec<T>::Read(*this, value);
        return value;
    }

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Number() const;
    /// Null reads as the empty text.
    const std::string& Text() const;
    /// By name, or by the number of a value that has a name; in a record, by any number.
    int Enumerator(std::span<const std::string_view> names) const;
    /// A whole number whose bits are all among those of `all`.
    int Flags(int all) const;
    /// An array of that many numbers, or one number for all of them.
    Vec4 Vector(int size) const;
    /// "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
    Color GetColor() const;
    Object* Reference(ReferenceKind kind) const;

    /// Null reads as no elements.
    std::vector<DataReader> Elements() const;
    std::vector<std::pair<std::string, DataReader>> Members() const;
    std::optional<DataReader> Find(std::string_view name) const;

    /// The registered class of that name, which must be one that can be created and be a `base`.
    const Type& ClassNamed(std::string_view name, const Type& base) const;
    /// The class that this object's "class" member names.
    const Type& Class(const Type& base) const;
    /// Reads this object's members into the fields of an instance of the type. Absent fields keep their values, and
    /// a required one must then have one already.
    void ReadFields(const Type& type, void* instance) const;

private:
    DataReader Child(const Json& json, std::string_view step) const;
    /// The member of that name, which reads as null where it is absent.
    DataReader Member(std::string_view name) const;
    /// "Palette.json: gold: " when this field is, or is inside, one that came from another document; else nothing.
    std::string SharedOrigin() const;

    const Json* _json;
    std::string_view _file;
    std::string _path;
    Rules _rules;
    IReferences* _references;
    std::vector<std::string>* _unknownNames = nullptr;
    const SharedValueOrigins* _origins;
};

} // namespace Engine
