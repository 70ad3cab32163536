/*
 * Reads typed values out of JSON and reports mistakes with the file and the place of the value. A
 * reader is a view that is copied and narrowed step by step, from a document to its members and
 * elements, down to a value whose kind is checked. ReadFields joins this to the type descriptions:
 * it hands each member to the matching field's read function, which for a nested record leads back
 * to ReadFields. The rules that a reader carries decide how strict this is. The JSON, the
 * references and the list of unknown names are held by pointer and must outlive the readers.
 */
#include "Engine/Assets/DataReader.h"

#include "Engine/Core/Exceptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

// Returns a changed copy that passes the references on to its children; this reader stays as it
// was.
DataReader DataReader::With(IReferences& references) const {
    DataReader reader = *this;
    reader._references = &references;
    return reader;
}

DataReader DataReader::NotingUnknownNames(std::vector<std::string>& places) const {
    DataReader reader = *this;
    reader._unknownNames = &places;
    return reader;
}

// Extends the path for messages: "items" with the step "[2]" gives "items[2]", and the step "name"
// then gives "items[2].name". Everything else, such as the rules, is inherited.
DataReader DataReader::Child(const Json& json, std::string_view step) const {
    DataReader child = *this;
    child._json = &json;
    if (!_path.empty() && !step.starts_with('[')) {
        child._path += '.';
    }
    child._path += step;
    return child;
}

// Always throws, so callers go on as if the value had passed their check. The message runs from
// the outside in: file, path, origin of a shared value if there is one, problem.
void DataReader::Fail(std::string_view problem) const {
    throw DataException("{}: {}{}{}{}", _file, _path, _path.empty() ? "" : ": ", SharedOrigin(), problem);
}

std::string DataReader::SharedOrigin() const {
    const std::optional<std::string> origin = _origins ? OriginOf(*_origins, _path) : std::nullopt;
    return origin ? *origin + ": " : "";
}

// Finds the innermost entry that is the field or holds it. Such entries sort before the field, the
// longer after the shorter, so walking back from upper_bound meets the longest first. With "a"
// from "Shared.x", the field "a.b[1]" gives "Shared.x.b[1]".
std::optional<std::string> OriginOf(const SharedValueOrigins& origins, std::string_view field) {
    // The field that came from elsewhere may be this one or one that holds it.
    for (auto origin = origins.upper_bound(field); origin != origins.begin();) {
        const auto& [outer, source] = *--origin;
        // Fields that sort before this one need not be its start, and may be longer than it.
        if (!field.starts_with(outer)) {
            continue;
        }
        const std::string_view rest = field.substr(outer.size());
        // The match must end at a step of the path: "size" is a start of "sizes" but does not hold
        // it.
        if (rest.empty() || rest[0] == '.' || rest[0] == '[') {
            return fmt::format("{}{}", source, rest);
        }
    }
    return std::nullopt;
}

bool DataReader::Bool() const {
    if (!_json->IsBool()) {
        Fail("expected true or false");
    }
    return _json->Bool();
}

std::int64_t DataReader::Integer(std::int64_t min, std::int64_t max) const {
    const double number = _json->Number();
    // A real is accepted if it is whole: 5.0 passes and 2.5 does not. Below 1e15 a double holds
    // whole numbers exactly, and the cast cannot overflow.
    const bool isWholeReal = _json->IsNumber() && std::abs(number) < 1e15 && std::trunc(number) == number;
    if (!_json->IsInteger() && !isWholeReal) {
        Fail("expected a whole number");
    }
    // An integer is not taken by way of the double, which would round large ones such as
    // 9007199254740993.
    const std::int64_t value = _json->IsInteger() ? _json->Integer() : static_cast<std::int64_t>(number);
    if (value < min || value > max) {
        Fail(fmt::format("expected a number from {} to {}", min, max));
    }
    return value;
}

double DataReader::Number() const {
    if (!_json->IsNumber()) {
        Fail("expected a number");
    }
    return _json->Number();
}

const std::string& DataReader::Text() const {
    if (!_json->IsText() && !_json->IsNull()) {
        Fail("expected a text");
    }
    return _json->Text();
}

int DataReader::Enumerator(std::span<const std::string_view> names) const {
    // A record writes an enumerator as its number, and what reads it mends a value that has no name, as one that
    // another version wrote. In an asset, such a value is a mistake that no code of the game expects.
    if (_rules == Rules::Record && _json->IsNumber()) {
        return static_cast<int>(Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    // With the names "None", "" and "Both", the number 2 and the text "Both" both give 2, while 1
    // is refused because its name is empty. The range is checked before the number is used as an
    // index.
    const double number = _json->Number();
    if (_json->IsNumber() && number >= 0 && number < static_cast<double>(names.size()) &&
        std::trunc(number) == number && !names[static_cast<std::size_t>(number)].empty()) {
        return static_cast<int>(number);
    }
    std::string choices;
    for (std::size_t value = 0; value < names.size(); ++value) {
        // Skipped before the comparison, so that an empty text cannot match a value without a
        // name.
        if (names[value].empty()) {
            continue;
        }
        if (_json->IsText() && names[value] == _json->Text()) {
            return static_cast<int>(value);
        }
        choices += fmt::format("{}{}", choices.empty() ? "" : ", ", names[value]);
    }
    Fail("expected one of " + choices);
}

int DataReader::Flags(int all) const {
    const std::int64_t value = Integer(0, all);
    // The range alone is not enough: with the flags 1 and 4, all is 5, and 2 lies within 0 to 5
    // but is no sum of them, as 2 & ~5 leaves 2.
    if ((value & ~std::int64_t{all}) != 0) {
        Fail(fmt::format("expected a sum of the flags in {}", all));
    }
    return static_cast<int>(value);
}

Vec4 DataReader::Vector(int size) const {
    if (_json->IsNumber()) {
        // One number fills all four components, whatever the size.
        return Vec4(static_cast<float>(_json->Number()));
    }
    const std::vector<Json>& items = _json->Items();
    if (!_json->IsArray() || std::ssize(items) != size || !std::ranges::all_of(items, &Json::IsNumber)) {
        Fail(fmt::format("expected {} numbers", size));
    }
    Vec4 vector(0);
    for (int i = 0; i < size; ++i) {
        vector[i] = static_cast<float>(items[i].Number());
    }
    return vector;
}

Color DataReader::GetColor() const {
    if (_json->IsArray()) {
        // Three channels get an alpha of 1. Any other count goes to Vector(4), which fails unless
        // there are four numbers.
        const Vec4 channels = _json->Items().size() == 3 ? Vec4(Vec3(Vector(3)), 1) : Vector(4);
        return {channels.r, channels.g, channels.b, channels.a};
    }
    // Seven characters lack the alpha, so "#ff8800" becomes "#ff8800ff". Its bits 0xff8800ff give
    // red 255/255, green 136/255, blue 0 and alpha 1.
    const std::string text = _json->Text() + (_json->Text().size() == 7 ? "ff" : "");
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is no hex digit, so its end pointer shows
    // whether all eight were read. Eight digits fill 32 bits exactly and cannot overflow.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        Fail("expected a colour such as \"#ff8800\"");
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Object* DataReader::Reference(ReferenceKind kind) const {
    // Null needs no resolver, so it is allowed even where references are not.
    if (_json->IsNull()) {
        return nullptr;
    }
    if (!_references) {
        Fail("this kind of document cannot refer to objects");
    }
    return _references->Read(*this, kind);
}

std::vector<DataReader> DataReader::Elements() const {
    if (!_json->IsArray() && !_json->IsNull()) {
        Fail("expected an array");
    }
    std::vector<DataReader> elements;
    for (const Json& element : _json->Items()) {
        elements.push_back(Child(element, fmt::format("[{}]", elements.size())));
    }
    return elements;
}

std::vector<std::pair<std::string, DataReader>> DataReader::Members() const {
    if (!_json->IsObject()) {
        Fail("expected an object");
    }
    std::vector<std::pair<std::string, DataReader>> members;
    for (const std::string& key : _json->Keys()) {
        // Keys and items run in parallel, so the number of members gathered so far is the index of
        // the current key.
        members.emplace_back(key, Child(_json->Items()[members.size()], key));
    }
    return members;
}

// Empty only if the member is absent; one whose value is null is found.
std::optional<DataReader> DataReader::Find(std::string_view name) const {
    if (!_json->IsObject()) {
        Fail("expected an object");
    }
    const Json* member = _json->Find(name);
    return member ? std::optional(Child(*member, name)) : std::nullopt;
}

DataReader DataReader::Member(std::string_view name) const {
    // Static because the returned reader keeps a pointer to it. That reader has the path of the
    // missing member, so a failure names it.
    static const Json absent;
    const std::optional<DataReader> member = Find(name);
    return member ? *member : Child(absent, name);
}

const Type& DataReader::ClassNamed(std::string_view name, const Type& base) const {
    std::vector<const Type*> types = Type::Named(name);
    if (types.empty()) {
        Fail(fmt::format("unknown class \"{}\"", name));
    }
    // Filtering before counting lets a short name stand that several classes share, as long as
    // exactly one of them fits the base and can be created.
    std::erase_if(types, [&](const Type* type) { return !type->Is(base) || !type->CanCreate(); });
    if (types.empty()) {
        Fail(fmt::format("{} is no {} that can be created", name, base.Name()));
    }
    if (types.size() > 1) {
        Fail(fmt::format("several classes are named {}; write the full name, such as {}", name, types[0]->FullName()));
    }
    return *types[0];
}

const Type& DataReader::Class(const Type& base) const {
    const std::optional<DataReader> name = Find("class");
    if (!name) {
        Fail(fmt::format("expected a member \"class\" that names a {}", base.Name()));
    }
    // Resolved through the reader of the name, so that a failure points to the "class" member.
    return name->ClassNamed(name->Text(), base);
}

// Reads the members that are present, then runs the require checks, then the afterRead hooks, so
// that each hook sees the complete instance. Fields that the data leaves out keep their values. An
// exception leaves the instance partly read.
void DataReader::ReadFields(const Type& type, void* instance) const {
    for (const auto& member : Members()) {
        // The class name is read by Class and counts as known even if no field is called so.
        bool known = member.first == "class";
        type.ForEachPart(instance, [&](const Type::Members& members, void* part) {
            for (const Type::Field& field : members.fields) {
                if (_rules == Rules::Record ? EqualIgnoringCase(field.name, member.first)
                                            : field.name == member.first) {
                    field.read(part, member.second);
                    known = true;
                }
            }
        });
        if (known) {
            continue;
        }
        // In an asset an unknown name is an error. Elsewhere the value is skipped, and its path is
        // noted if a list was given.
        if (_rules == Rules::Asset) {
            member.second.Fail(fmt::format("{} has no such field", type.Name()));
        }
        if (_unknownNames) {
            _unknownNames->push_back(member.second._path);
        }
    }
    // Comes after the loop above because a missing member never turns up there.
    type.ForEachPart(instance, [this](const Type::Members& members, void* part) {
        for (const Type::Field& field : members.fields) {
            if (field.require) {
                field.require(part, Member(field.name));
            }
        }
    });
    // A hook does not know where in the document its instance stands, so the place is added here.
    try {
        type.ForEachPart(instance, [](const Type::Members& members, void* part) {
            if (members.afterRead) {
                members.afterRead(part);
            }
        });
    } catch (const FieldException& invalid) {
        // Only the place is taken from the child, so that the value is named where it was written.
        Child(*_json, invalid.Field()).Fail(invalid.Problem());
    } catch (const DataException& invalid) {
        Fail(invalid.what());
    }
}

} // namespace Engine
