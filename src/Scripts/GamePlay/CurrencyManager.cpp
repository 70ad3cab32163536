/*
 * Keeps the gold balance in a saved record. Reads and changes reach it through one accessor that
 * repairs a negative balance first, and a change is checked, saved and then announced to
 * listeners.
 */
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

CurrencyManager::PersistentData& CurrencyManager::Wallet() const {
    PersistentData& wallet = *_persistentData;
    if (!std::exchange(_isWalletChecked, true) && wallet.GoldCount < 0) {
        const double saved = std::exchange(wallet.GoldCount, 0);
        _persistentData.SaveMended(fmt::format("there cannot be {} gold, so the wallet starts at 0 again", saved));
    }
    return wallet;
}

bool CurrencyManager::TryAndChangeGold(double value) {
    PersistentData& wallet = Wallet();
    const double total = wallet.GoldCount + value;
    // Paying 5 out of 5 leaves 0 and passes, while paying 6 is refused. The finite test also stops
    // NaN, for which both comparisons would be false.
    if (!std::isfinite(total) || (value < 0 && total < 0)) {
        return false;
    }
    wallet.GoldCount = total;
    _persistentData.Save();
    OnChangedGoldValue.Invoke(value);
    OnChangedGoldCount.Invoke(wallet.GoldCount);
    return true;
}
