#include "Scripts/GamePlay/LevelData/LevelManagerConfig.h"

#include "Engine/Core/Fields.h"

using namespace Engine;

REGISTER_TYPE(LevelManagerConfig, Trelvik::Configs::Config, Trelvik::Configs::ITypedConfig);

void LevelManagerConfig::Describe(Fields<LevelManagerConfig>& fields) {
    fields.Add("unit1_codes", &LevelManagerConfig::unit1_codes);
    fields.Add("unit2_codes", &LevelManagerConfig::unit2_codes);
    fields.Add("unit3_codes", &LevelManagerConfig::unit3_codes);
    fields.Add("unit4_codes", &LevelManagerConfig::unit4_codes);
    fields.Add("unit5_codes", &LevelManagerConfig::unit5_codes);
    fields.Add("unit6_codes", &LevelManagerConfig::unit6_codes);
    fields.Add("unit7_codes", &LevelManagerConfig::unit7_codes);
    fields.Add("unit8_codes", &LevelManagerConfig::unit8_codes);
    fields.Add("unit9_codes", &LevelManagerConfig::unit9_codes);
    fields.Add("unit10_codes", &LevelManagerConfig::unit10_codes);
}

const LevelManagerConfig::Codes& LevelManagerConfig::CodesFor(int count) const {
    const std::array lists{&unit1_codes, &unit2_codes, &unit3_codes, &unit4_codes, &unit5_codes,
                           &unit6_codes, &unit7_codes, &unit8_codes, &unit9_codes, &unit10_codes};
    if (count < 1 || count > std::ssize(lists)) {
        throw OutOfRangeException("count");
    }
    return *lists[count - 1];
}
