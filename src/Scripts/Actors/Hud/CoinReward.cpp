/*
 * Writes a reward into its text widget, as a plus sign followed by the amount in the format of
 * FormatBigNumber.
 */
#include "Scripts/Actors/Hud/CoinReward.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Utility/IntToStringExtencion.h"

using namespace Engine;

REGISTER_TYPE(CoinReward, Component);

void CoinReward::Describe(Fields<CoinReward>& fields) {
    fields.Required("goldReward", &CoinReward::goldReward);
}

void CoinReward::DisplayGoldReward(double value) const {
    goldReward->SetText("+" + IntToStringExtencion::FormatBigNumber(value));
}
