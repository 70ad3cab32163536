/*
 * Makes identities as version 4 GUID text, and fills an empty one when ToString is called on it.
 */
#include "Events/Utility/UniqueIdentifier/UniqueIdentifier.h"

#include "Engine/Core/Fields.h"

#include <random>

namespace Trelvik::Utility::UniqueIdentifier {

void UniqueIdentifier::Describe(Engine::Fields<UniqueIdentifier>& fields) {
    fields.Add("Value", &UniqueIdentifier::_value);
}

std::string UniqueIdentifier::NewGuid() {
    // Not the engine's generator: a seeded run must not repeat identities.
    std::random_device random;
    // The fixed 4 marks the version. Keeping 14 bits and setting the top one of 16 puts the fourth
    // group between 8000 and bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xffff, random() & 0xfff,
                       (random() & 0x3fff) | 0x8000, random() & 0xffff, random());
}

const std::string& UniqueIdentifier::ToString() {
    if (_value.empty()) {
        _value = NewGuid();
    }
    return _value;
}

} // namespace Trelvik::Utility::UniqueIdentifier
