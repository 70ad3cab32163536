#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A JSON value. An object keeps its members in the order they were added, and finds one by its name in about the
/// same time however many it has.
class Json {
public:
    enum class Layout { Compact, Indented };

    Json() = default;
    Json(bool value) : _kind(Kind::Bool), _integer(value) {}
    template <std::integral Integer>
    Json(Integer value) : _kind(Kind::Integer), _integer(static_cast<std::int64_t>(value)) {}
    Json(double value) : _kind(Kind::Real), _real(value) {}
    /// Holds the shortest decimal that names the float, so 0.1f is written as 0.1.
    Json(float value);
    Json(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    Json(const char* text) : Json(std::string(text)) {}

    static Json Array();
    static Json Object();

    /// Throws `DataException` for a text that is not JSON or is nested absurdly deep.
    static Json Parse(std::string_view text);

    /// A real number is written in the shortest form that reads back the same, a whole one with ".0". Throws
    /// `DataException` for one that is not finite.
    std::string ToString(Layout layout = Layout::Compact) const;

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    // Asked of a value of another kind, these give zero or nothing. `DataReader` is the one that checks.
    bool Bool() const { return _integer != 0; }
    std::int64_t Integer() const { return _integer; }
    double Number() const { return IsInteger() ? static_cast<double>(_integer) : _real; }
    const std::string& Text() const { return _text; }

    /// An array's elements, or an object's values in the order of `Keys`.
    const std::vector<Json>& Items() const { return _items; }
    const std::vector<std::string>& Keys() const { return _keys; }
    Json& Item(std::size_t index) { return _items.at(index); }

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);

    Json& Append(Json element);
    /// A key that is already there keeps its place.
    Json& Set(std::string_view key, Json value);
    bool Remove(std::string_view key);

    bool operator==(const Json&) const = default;

private:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

    /// Where each key of a large object stands among its keys. A small object has none and is searched in order, so
    /// that the many small values of a document cost no more memory than their members.
    class KeyIndex {
    public:
        KeyIndex() = default;
        KeyIndex(const KeyIndex& other);
        KeyIndex(KeyIndex&&) noexcept = default;
        KeyIndex& operator=(const KeyIndex& other);
        KeyIndex& operator=(KeyIndex&&) noexcept = default;
        ~KeyIndex() = default;

        /// An index only speeds the search: objects with the same members are equal whatever their indexes hold.
        bool operator==(const KeyIndex&) const { return true; }

        /// The key's position among `keys`, or `keys.size()`.
        std::size_t Find(const std::vector<std::string>& keys, std::string_view key) const;
        /// Takes in the key that was appended last.
        void Appended(const std::vector<std::string>& keys);
        /// After a key was taken out, which moved those behind it.
        void Rebuild(const std::vector<std::string>& keys);

    private:
        void Insert(const std::vector<std::string>& keys, std::size_t position);

        /// Open addressing: a slot holds a position plus one, or zero where it is free.
        std::unique_ptr<std::vector<std::uint32_t>> _slots;
    };

    void Write(std::string& out, Layout layout, int depth) const;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Json> _items;
    KeyIndex _index;
};

} // namespace Engine
