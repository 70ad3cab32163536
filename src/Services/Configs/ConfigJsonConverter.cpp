/*
 * Turns a saved identifier into its config and a config back into its identifier.
 */
#include "Services/Configs/ConfigJsonConverter.h"

namespace Trelvik::Configs {

using namespace Engine;

Config* ConfigJsonConverter::ReadJson(const DataReader& reader) const {
    const Json& token = reader.Value();
    // `TryGet` and not `Get`, which throws for an identifier that no config has. A token that is
    // neither text nor null is looked up by its `ToString` form.
    return _configProvider->TryGet(token.IsText() || token.IsNull() ? token.Text() : token.ToString());
}

Object* ConfigJsonConverter::Read(const DataReader& data, ReferenceKind /*kind*/) {
    return ReadJson(data);
}

Json ConfigJsonConverter::Write(const Object& object) {
    const auto* config = dynamic_cast<const Config*>(&object);
    if (!config) {
        throw InvalidCastException("A saved record can refer only to configs, not to a {}", TypeOf(object).Name());
    }
    return WriteJson(*config);
}

} // namespace Trelvik::Configs
