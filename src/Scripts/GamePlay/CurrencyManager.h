#pragma once

#include "Scripts/Packages.h"
#include "Scripts/Utility/SavedRecord.h"

/// The player's gold.
class CurrencyManager {
public:
    struct PersistentData {
        static constexpr const char* SAVE_KEY = "CurrencyManager";
        static void Describe(Engine::Fields<PersistentData>& fields);

        double GoldCount = 0;
    };

    static void Describe(Engine::Fields<CurrencyManager>& fields);

    /// The amount of a change; raised first.
    DisposableAction<double> OnChangedGoldValue;
    /// The total after a change.
    DisposableAction<double> OnChangedGoldCount;

    double GetCurrentGoldCount() const { return Wallet().GoldCount; }

    /// Refuses to pay more than there is, and any change that would not leave a finite total.
    bool TryAndChangeGold(double value);

    /// Gold that has been credited already, for the main window to fly into its counter. It can be taken once.
    void StashRewardGold(double value) { _stashRewardGold = value; }
    double GetStashRewardGold() { return std::exchange(_stashRewardGold, 0); }

private:
    /// The saved record, whose gold is never below 0: a file that says otherwise is mended on first use, and kept.
    PersistentData& Wallet() const;

    double _stashRewardGold = 0;
    SavedRecord<PersistentData> _persistentData;
    mutable bool _isWalletChecked = false;
};
