/*
 * Maps the C++ type of a field to the code that reads it from a DataReader, writes it as JSON and
 * copies it into a clone, chosen at compile time by template specialization. Containers and
 * optionals pass their contents on to the codec of the inner type, and records go back through the
 * fields of their Type, so nested data is handled by recursion. Two things are handed down on the
 * way: the IReferences that write references to objects, and the CloneMap that redirects
 * references when copying.
 */
#pragma once

#include "Engine/Assets/DataReader.h"
#include "Engine/Core/Enums.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"

#include <limits>

namespace Engine {

/// The copies that one cloning made, by the instance id of their originals.
class CloneMap {
public:
    // Keeps the first copy if an original is added twice, since emplace does not replace. The map
    // holds plain pointers and owns no copy.
    void Add(const Object& original, Object& copy) { _copies.emplace(original.GetInstanceID(), &copy); }
    // Null means that the original was not part of this cloning, which the codec of Ref takes as
    // the sign to keep the reference as it is.
    Object* Find(ObjectHandle original) const {
        const auto found = _copies.find(original.Id());
        return found == _copies.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::int32_t, Object*> _copies;
};

/// An instance's fields as a JSON object, those of its bases first.
Json WriteFields(const Type& type, const void* instance, IReferences* references = nullptr);
// Both instances must be of the given type, since a part is found in the target by its offset in
// the source. Runs the beforeWrite hooks on the source, in spite of the const pointer, and the
// afterRead hooks on the target.
void CopyFields(const Type& type, const void* from, void* to, const CloneMap& clones);

namespace Detail {

// The Copy for types that need no clone map: plain assignment.
template <class T>
struct CopiedAsIs {
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

Json WriteReference(const Object* object, IReferences* references);
Json WriteWithClass(const AnyObject& object, IReferences* references);
AnyObject ReadWithClass(const DataReader& data, const Type& base);
AnyObject CopyWithClass(const AnyObject& object, const CloneMap& clones);

} // namespace Detail

/// How a field of type `T` is read, written and cloned. This form serves records: classes with a `Describe`.
template <class T>
struct Codec {
    static void Read(const DataReader& data, T& value) { data.ReadFields(Described(), &value); }
    static Json Write(const T& value, IReferences* references) { return WriteFields(Described(), &value, references); }
    static void Copy(const T& from, T& to, const CloneMap& clones) { CopyFields(Described(), &from, &to, clones); }

private:
    static const Type& Described() {
        // A type with neither a specialization nor a Describe ends up here, and the build stops
        // with this message.
        static_assert(
            requires(Fields<T>& fields) { T::Describe(fields); }, "Give the field's type a Describe");
        return Fields<T>::Complete();
    }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct Codec<T> : Detail::CopiedAsIs<T> {
    static void Read(const DataReader& data, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = data.Bool();
        } else if constexpr (std::is_integral_v<T>) {
            // DataReader::Integer takes signed 64-bit bounds, so the upper one is capped: it is
            // 255 for an 8-bit unsigned type, but INT64_MAX for a 64-bit unsigned one, whose
            // larger values are refused. Comparing as unsigned keeps both maxima unchanged.
            constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
            value = static_cast<T>(data.Integer(std::numeric_limits<T>::min(), max));
        } else {
            value = static_cast<T>(data.Number());
        }
    }
    static Json Write(T value, IReferences*) { return value; }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> : Detail::CopiedAsIs<T> {
    static void Read(const DataReader& data, T& value) {
        // A mask other than 0 marks an enum whose values combine. Flags takes numbers only,
        // whereas Enumerator also takes a name.
        if constexpr (ENUM_FLAGS<T> != 0) {
            value = static_cast<T>(data.Flags(ENUM_FLAGS<T>));
        } else {
            value = static_cast<T>(data.Enumerator(ENUM_NAMES<T>));
        }
    }
    // Written as a number in both cases. For an enum without flags, Enumerator reads any int back
    // under Rules::Record, but elsewhere only one that has a name.
    static Json Write(T value, IReferences*) { return static_cast<int>(value); }
};

template <>
struct Codec<std::string> : Detail::CopiedAsIs<std::string> {
    static void Read(const DataReader& data, std::string& value) { value = data.Text(); }
    static Json Write(const std::string& value, IReferences*) { return value; }
};

template <>
struct Codec<Json> : Detail::CopiedAsIs<Json> {
    static void Read(const DataReader& data, Json& value) { value = data.Value(); }
    static Json Write(const Json& value, IReferences*) { return value; }
};

template <int Size>
struct Codec<glm::vec<Size, float>> : Detail::CopiedAsIs<glm::vec<Size, float>> {
    static void Read(const DataReader& data, glm::vec<Size, float>& value) {
        // Vector gives four components, of which the first Size are kept. A single number stands
        // for all of them: 2 becomes (2, 2, 2) where Size is 3.
        value = glm::vec<Size, float>(data.Vector(Size));
    }
    static Json Write(const glm::vec<Size, float>& value, IReferences*) {
        Json array = Json::Array();
        for (int i = 0; i < Size; ++i) {
            array.Append(value[i]);
        }
        return array;
    }
};

template <>
struct Codec<Color> : Detail::CopiedAsIs<Color> {
    static void Read(const DataReader& data, Color& value) { value = data.GetColor(); }
    static Json Write(const Color& value, IReferences* references) {
        // Four numbers keep the channels as they are, where a text such as "#ff8800" would round
        // them to steps of 1/255. GetColor reads such an array back.
        return Codec<Vec4>::Write({value.r, value.g, value.b, value.a}, references);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const DataReader& data, std::optional<T>& value) {
        // The emplace starts from a fresh T, so members that the data leaves out get their
        // defaults and not what the optional held before.
        data.Value().IsNull() ? value.reset() : Codec<T>::Read(data, value.emplace());
    }
    static Json Write(const std::optional<T>& value, IReferences* references) {
        return value ? Codec<T>::Write(*value, references) : Json();
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& clones) {
        from ? Codec<T>::Copy(*from, to.emplace(), clones) : to.reset();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const DataReader& data, std::vector<T>& value) {
        // The array replaces what was there, defaults included. If an element fails to read, the
        // exception leaves the vector partly filled.
        value.clear();
        for (const DataReader& element : data.Elements()) {
            Codec<T>::Read(element, value.emplace_back());
        }
    }
    static Json Write(const std::vector<T>& value, IReferences* references) {
        Json array = Json::Array();
        for (const T& element : value) {
            array.Append(Codec<T>::Write(element, references));
        }
        return array;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& clones) {
        to.clear();
        for (const T& element : from) {
            Codec<T>::Copy(element, to.emplace_back(), clones);
        }
    }
};

/// A JSON object. Unlike an array, it can be changed member by member in an asset that extends this one.
template <class T>
struct Codec<OrderedMap<std::string, T>> {
    using Map = OrderedMap<std::string, T>;

    static void Read(const DataReader& data, Map& value) {
        value.Clear();
        // Members refuses null, which Elements lets through for a vector, so a map without entries
        // has to be written as {}.
        for (const auto& [key, member] : data.Members()) {
            Codec<T>::Read(member, value[key]);
        }
    }
    static Json Write(const Map& value, IReferences* references) {
        Json object = Json::Object();
        for (const auto& [key, member] : value) {
            object.Set(key, Codec<T>::Write(member, references));
        }
        return object;
    }
    static void Copy(const Map& from, Map& to, const CloneMap& clones) {
        to.Clear();
        for (const auto& [key, member] : from) {
            Codec<T>::Copy(member, to[key], clones);
        }
    }
};

/// A reference to an asset, a template or an object of the same tree. A clone's refer into the clone.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const DataReader& data, Ref<T>& value) {
        // The kind tells the resolver what is wanted. An object that is no T gives a null
        // reference.
        value = dynamic_cast<T*>(data.Reference(ReferenceKind::Of<T>()));
    }
    static Json Write(const Ref<T>& value, IReferences* references) {
        // The cast goes by the object's real class, so T may also be an interface that does not
        // derive from Object.
        return Detail::WriteReference(dynamic_cast<const Object*>(value.Get()), references);
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& clones) {
        // If the original was cloned too, the new reference points to its copy. If it was not, as
        // with an asset that lies outside the cloned tree, both sides refer to the same object.
        Object* copy = clones.Find(from.Handle());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

/// An object of any registered class that is a `T`, stored as {"class": name, fields...}. A clone gets its own.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const DataReader& data, std::shared_ptr<T>& value) {
        // Creates a new object of the class that the data names, so nothing of one held before is
        // carried over.
        value = Detail::ReadWithClass(data, TypeOf<T>()).template As<T>();
    }
    static Json Write(const std::shared_ptr<T>& value, IReferences* references) {
        return Detail::WriteWithClass(value, references);
    }
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CloneMap& clones) {
        to = Detail::CopyWithClass(from, clones).template As<T>();
    }
};

} // namespace Engine
