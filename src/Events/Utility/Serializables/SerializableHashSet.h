/*
 * Keeps a list beside the set purely for storage. The list is refilled from the set before a
 * write, and the set is rebuilt from it after a read; in between, the list may lag behind.
 */
#pragma once

#include "Engine/Core/Fields.h"

namespace Trelvik::Utility::UniqueIdentifier {

/// A set that an asset stores as {"valueData": [...]}. Equal values collapse into one.
template <class TValue>
class SerializableHashSet : public Engine::OrderedSet<TValue> {
public:
    static void Describe(Engine::Fields<SerializableHashSet>& fields) {
        fields.Add("valueData", &SerializableHashSet::valueData);
        fields.BeforeWrite(&SerializableHashSet::OnBeforeSerialize);
        fields.AfterRead(&SerializableHashSet::OnAfterDeserialize);
    }

private:
    void OnBeforeSerialize() { valueData.assign(this->begin(), this->end()); }

    void OnAfterDeserialize() {
        // Without this, values held before the read would survive it.
        this->Clear();
        for (const TValue& value : valueData) {
            this->Add(value);
        }
    }

    std::vector<TValue> valueData;
};

} // namespace Trelvik::Utility::UniqueIdentifier
