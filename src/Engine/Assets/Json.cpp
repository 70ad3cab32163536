/*
 * Turns text into Json trees and back, and edits the members of objects. Parsing runs on
 * nlohmann's event interface: Builder keeps a stack of the containers still open and folds each
 * closed one into its parent, so a tree grows from the inside out. Writing walks the finished tree
 * recursively. An object keeps its keys and values in two parallel vectors, and whatever changes
 * the keys must bring the KeyIndex up to date, since lookups trust its positions.
 */
#include "Engine/Assets/Json.h"

#include "Engine/Core/Exceptions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// Counts the containers open at once: the 64th still opens, the 65th throws. This also bounds the
// recursion of Write for a parsed tree, though not for one built in code.
constexpr std::size_t MAX_DEPTH = 64;
/// Up to this many members, reading the keys in order is as quick as an index, and costs no memory.
constexpr std::size_t MAX_UNINDEXED = 8;

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Moves the result out, so it is good for one call, after the parser has finished.
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // An unsigned value above the signed 64-bit range becomes a real number, since the cast
        // would wrap it to a negative one: 9223372036854775808 is kept as a double,
        // 9223372036854775807 as an integer.
        return Put(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& key) override {
        // Of two members with one name, one would be lost without a word.
        if (_open.back().value.Find(key)) {
            throw DataException("{}: the key is written twice in its object", PathTo(key));
        }
        // The key waits here until its value is complete. While that value is itself an open
        // container, the key also gives PathTo its step.
        _open.back().key = std::move(key);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // What follows "last read" is the file's own bytes, which may be anything.
        std::string_view message = error.what();
        // Cuts off the library's own tag, as in "[json.exception.parse_error.101] ", and keeps the
        // readable part.
        message.remove_prefix(message.find("] ") + 2);
        throw DataException(std::string(message.substr(0, message.find("; last read"))));
    }

private:
    struct Container {
        Json value;
        std::string key;
    };

    // Places a finished value: as the document's result when nothing is open, else as the next
    // element, or as the member whose key was read last.
    bool Put(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (Container& container = _open.back(); container.value.IsArray()) {
            container.value.Append(std::move(value));
        } else {
            container.value.Set(container.key, std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == MAX_DEPTH) {
            throw DataException("nested deeper than {} levels", MAX_DEPTH);
        }
        _open.push_back({std::move(container), {}});
        return true;
    }

    /// The member's place in the document, as in "children.A.components[2].heat".
    std::string PathTo(std::string_view key) const {
        // An array's step is the number of its finished elements, which is the index of the one
        // being read. For a second "x" in {"a": [0, {"x": 1, "x": 2}]}, the three open containers
        // give "a", "[1]" and ".x", so "a[1].x".
        std::string path;
        for (std::size_t i = 0; i < _open.size(); ++i) {
            const bool isLast = i + 1 == _open.size();
            const std::string_view step = isLast ? key : std::string_view(_open[i].key);
            if (_open[i].value.IsArray()) {
                path += fmt::format("[{}]", _open[i].value.Items().size());
            } else {
                path.append(path.empty() ? "" : ".").append(step);
            }
        }
        return path;
    }

    bool Close() {
        // The container leaves the stack before Put runs, so that it lands in its parent, or
        // becomes the result if it was the outermost.
        Json closed = std::move(_open.back().value);
        _open.pop_back();
        return Put(std::move(closed));
    }

    std::vector<Container> _open;
    Json _result;
};

std::string RealText(double value) {
    if (!std::isfinite(value)) {
        throw DataException("JSON cannot hold the number {}", value);
    }
    // Numbers of ordinary size are written without an exponent, which also keeps the fixed form
    // short enough for the buffer.
    const bool isPlain = value == 0 || (std::abs(value) >= 1e-5 && std::abs(value) < 1e15);
    std::array<char, 40> digits{};
    const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
    std::string text(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value, format).ptr);
    // The ".0" makes the number read back as a real one and not as an integer, which would compare
    // unequal. It goes before an exponent: 3 gives "3.0", and 1e20 gives "1.0e+20".
    if (text.find('.') == std::string::npos) {
        text.insert(std::min(text.find('e'), text.size()), ".0");
    }
    return text;
}

std::size_t HashOf(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

std::string Quoted(const std::string& text) {
    // Bytes that are not valid UTF-8 are replaced, where the library's default would throw. Other
    // non-ASCII text is written as it is.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

Json::Json(float value) : Json(static_cast<double>(value)) {
    // Goes through the float's shortest text: 0.1f widened directly would be 0.10000000149011612,
    // but its text "0.1" reads back as the double 0.1.
    std::array<char, 32> digits{};
    std::from_chars(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr, _real);
}

Json Json::Array() {
    Json array;
    array._kind = Kind::Array;
    return array;
}

Json Json::Object() {
    Json object;
    object._kind = Kind::Object;
    return object;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The returned flag can be ignored, because Builder reports errors by throwing.
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::string Json::ToString(Layout layout) const {
    std::string out;
    Write(out, layout, 0);
    return out;
}

void Json::Write(std::string& out, Layout layout, int depth) const {
    switch (_kind) {
    case Kind::Null: out += "null"; return;
    case Kind::Bool: out += Bool() ? "true" : "false"; return;
    case Kind::Integer: out += std::to_string(_integer); return;
    case Kind::Real: out += RealText(_real); return;
    case Kind::Text: out += Quoted(_text); return;
    case Kind::Array:
    case Kind::Object: break;
    }
    // An empty container stays "[]" or "{}" in both layouts.
    const bool indented = layout == Layout::Indented && !_items.empty();
    const auto newLine = [&](int level) { return indented ? '\n' + std::string(level * 2, ' ') : ""; };
    out += IsArray() ? '[' : '{';
    for (std::size_t i = 0; i < _items.size(); ++i) {
        out += (i > 0 ? "," : "") + newLine(depth + 1);
        if (IsObject()) {
            out += Quoted(_keys[i]) + (indented ? ": " : ":");
        }
        _items[i].Write(out, layout, depth + 1);
    }
    out += newLine(depth) + (IsArray() ? ']' : '}');
}

Json::KeyIndex::KeyIndex(const KeyIndex& other)
    : _slots(other._slots ? std::make_unique<std::vector<std::uint32_t>>(*other._slots) : nullptr) {}

// Copies into a temporary first and then moves it in, so a failed allocation leaves this index as
// it was.
Json::KeyIndex& Json::KeyIndex::operator=(const KeyIndex& other) {
    if (this != &other) {
        *this = KeyIndex(other);
    }
    return *this;
}

std::size_t Json::KeyIndex::Find(const std::vector<std::string>& keys, std::string_view key) const {
    if (!_slots) {
        return static_cast<std::size_t>(std::ranges::find(keys, key) - keys.begin());
    }
    // The slot count is a power of two, so the mask wraps a position around the table. The search
    // stops at the first free slot, and the half-full limit guarantees that there is one.
    const std::size_t mask = _slots->size() - 1;
    std::size_t slot = HashOf(key) & mask;
    while ((*_slots)[slot] != 0) {
        if (const std::size_t position = (*_slots)[slot] - 1; keys[position] == key) {
            return position;
        }
        slot = (slot + 1) & mask;
    }
    return keys.size();
}

// The key must already stand last in `keys`. The ninth key builds the first table, with
// bit_ceil(18) = 32 slots; the seventeenth needs more than that and moves to 64.
void Json::KeyIndex::Appended(const std::vector<std::string>& keys) {
    // Kept at most half full, so that a search meets a free slot soon.
    if (!_slots ? keys.size() > MAX_UNINDEXED : keys.size() * 2 > _slots->size()) {
        Rebuild(keys);
    } else if (_slots) {
        Insert(keys, keys.size() - 1);
    }
}

void Json::KeyIndex::Rebuild(const std::vector<std::string>& keys) {
    if (keys.size() <= MAX_UNINDEXED) {
        _slots.reset();
        return;
    }
    _slots = std::make_unique<std::vector<std::uint32_t>>(std::bit_ceil(keys.size() * 2));
    for (std::size_t position = 0; position < keys.size(); ++position) {
        Insert(keys, position);
    }
}

// Expects a free slot and a key that is not in the table yet: it takes the next free slot without
// comparing keys.
void Json::KeyIndex::Insert(const std::vector<std::string>& keys, std::size_t position) {
    const std::size_t mask = _slots->size() - 1;
    std::size_t slot = HashOf(keys[position]) & mask;
    while ((*_slots)[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    (*_slots)[slot] = static_cast<std::uint32_t>(position + 1);
}

// The pointer lasts until the object gains or loses a member, as the values live in a vector. A
// value that is no object has no keys and gives null.
const Json* Json::Find(std::string_view key) const {
    const std::size_t position = _index.Find(_keys, key);
    return position == _keys.size() ? nullptr : &_items[position];
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

Json& Json::Append(Json element) {
    if (!IsArray()) {
        throw InvalidOperationException("Only a JSON array can be appended to");
    }
    return _items.emplace_back(std::move(element));
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) {
        throw InvalidOperationException("Only a JSON object has members");
    }
    if (Json* existing = Find(key)) {
        // The key and its position are unchanged, so the index needs no update.
        return *existing = std::move(value);
    }
    _keys.emplace_back(key);
    _index.Appended(_keys);
    return _items.emplace_back(std::move(value));
}

bool Json::Remove(std::string_view key) {
    const std::size_t position = _index.Find(_keys, key);
    if (position == _keys.size()) {
        return false;
    }
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(position));
    _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(position));
    // Each key behind the removed one moved down by one. With position 2 gone, the key at 3 is now
    // at 2, but its slot would still hold 4, which means position 3.
    _index.Rebuild(_keys);
    return true;
}

} // namespace Engine
