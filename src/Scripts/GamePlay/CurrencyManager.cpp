#include "Scripts/GamePlay/CurrencyManager.h"

#include "Engine/Core/Fields.h"

#include <cmath>

using namespace Engine;

REGISTER_TYPE(CurrencyManager::PersistentData);
REGISTER_TYPE(CurrencyManager);

void CurrencyManager::PersistentData::Describe(Fields<PersistentData>& fields) {
    fields.Add("GoldCount", &PersistentData::GoldCount);
}

void CurrencyManager::Describe(Fields<CurrencyManager>& fields) {
    fields.Inject(&CurrencyManager::_persistentData);
}

bool CurrencyManager::TryAndChangeGold(double value) {
    const double total = _persistentData->GoldCount + value;
    if (!std::isfinite(total) || (value < 0 && total < 0)) {
        return false;
    }
    _persistentData->GoldCount = total;
    _persistentData.Save();
    OnChangedGoldValue.Invoke(value);
    OnChangedGoldCount.Invoke(_persistentData->GoldCount);
    return true;
}
