/*
 * Writes a registered record's fields as JSON text and reads them back into a new object, with the
 * same reference converter, if one was given, serving both directions.
 */
#include "Services/SaveProgress/JsonSerializer.h"

#include "Engine/Assets/Codec.h"

namespace Trelvik::SaveProgress {

using namespace Engine;

std::string JsonSerializer::Serialize(const AnyObject& data) const {
    if (!data) {
        throw ArgumentNullException("data");
    }
    // An unregistered class has no known fields, and "{}" would replace the player's record.
    if (!data.GetType().IsRegistered()) {
        throw ArgumentException("{} must be registered to be saved", data.GetType().FullName());
    }
    return WriteFields(data.GetType(), data.Address(), _references.get()).ToString(_layout);
}

AnyObject JsonSerializer::Deserialize(std::string_view text, const Type& type) const {
    // Collected only to be dropped; a caller that must know what a rewrite would lose uses the
    // other overload.
    std::vector<std::string> ignored;
    return Deserialize(text, type, ignored);
}

AnyObject JsonSerializer::Deserialize(std::string_view text, const Type& type,
                                      std::vector<std::string>& unknownNames) const {
    // Created first, so that fields the text leaves out keep their defaults. If parsing or reading
    // throws, the half-filled record is dropped and never returned.
    AnyObject record(type.Create(), type);
    const Json json = Json::Parse(text);
    DataReader(json, type.Name(), DataReader::Rules::Record, _references.get())
        .NotingUnknownNames(unknownNames)
        .ReadFields(type, record.Address());
    return record;
}

} // namespace Trelvik::SaveProgress
