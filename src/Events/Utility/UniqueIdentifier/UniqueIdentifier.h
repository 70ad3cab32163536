#pragma once

#include "Engine/Core/Object.h"

#include <functional>
#include <string>

namespace Trelvik::Utility::UniqueIdentifier {

/// The identity of a config or a unit: the text of a random GUID. In an asset it is {"Value": text}.
class UniqueIdentifier {
public:
    static void Describe(Engine::Fields<UniqueIdentifier>& fields);

    UniqueIdentifier() : _value(NewGuid()) {}
    explicit UniqueIdentifier(std::string value) : _value(std::move(value)) {}

    static std::string NewGuid();

    const std::string& Value() const { return _value; }
    void SetValue(std::string value) { _value = std::move(value); }

    /// An empty identifier becomes a fresh one here, and stays that.
    const std::string& ToString();
    operator const std::string&() { return ToString(); }

    bool operator==(const UniqueIdentifier&) const = default;

private:
    std::string _value;
};

} // namespace Trelvik::Utility::UniqueIdentifier

template <>
struct std::hash<Trelvik::Utility::UniqueIdentifier::UniqueIdentifier> {
    std::size_t operator()(const Trelvik::Utility::UniqueIdentifier::UniqueIdentifier& identifier) const {
        return std::hash<std::string>()(identifier.Value());
    }
};
