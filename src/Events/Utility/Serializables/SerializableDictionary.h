#pragma once

#include "Engine/Core/Fields.h"

#include <ranges>

namespace Trelvik::Utility::UniqueIdentifier {

/// A map whose keys can be anything that a field can. An asset stores it as two lists that pair up by position:
/// {"keyData": [...], "valueData": [...]}. A repeated key takes its later value; what has no partner is ignored.
template <class TKey, class TValue>
class SerializableDictionary : public Engine::OrderedMap<TKey, TValue> {
public:
    static void Describe(Engine::Fields<SerializableDictionary>& fields) {
        fields.Add("keyData", &SerializableDictionary::keyData);
        fields.Add("valueData", &SerializableDictionary::valueData);
        fields.BeforeWrite(&SerializableDictionary::OnBeforeSerialize);
        fields.AfterRead(&SerializableDictionary::OnAfterDeserialize);
    }

private:
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        this->Clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) {
            (*this)[keyData[i]] = valueData[i];
        }
    }

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;
};

namespace SerializableDictionaryUtility {

/// Throws `ArgumentNullException` for an empty selector, and `DuplicateKeyException` when two sources share a key.
template <class TKey, class TValue, std::ranges::input_range Range>
SerializableDictionary<TKey, TValue> ToSerializableDictionary(
    const Range& sources,
    const std::type_identity_t<std::function<TKey(const std::ranges::range_value_t<Range>&)>>& keySelector,
    const std::type_identity_t<std::function<TValue(const std::ranges::range_value_t<Range>&)>>& elementSelector) {
    if (!keySelector) {
        throw Engine::ArgumentNullException("keySelector");
    }
    if (!elementSelector) {
        throw Engine::ArgumentNullException("elementSelector");
    }
    SerializableDictionary<TKey, TValue> dictionary;
    for (const auto& source : sources) {
        dictionary.Add(keySelector(source), elementSelector(source));
    }
    return dictionary;
}

} // namespace SerializableDictionaryUtility
} // namespace Trelvik::Utility::UniqueIdentifier
