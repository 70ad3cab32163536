/*
 * Reads the enemy layouts, one list for each army size, and hands out the list for a given count.
 * The check after reading walks through every list and throws at the first mistake, naming the
 * field and entry, so that a bad layout is found at loading and not when some level happens to
 * draw it.
 */
#include "Scripts/GamePlay/LevelData/LevelManagerConfig.h"

#include "Engine/Core/Fields.h"
#include "Scripts/Utility/IntToStringExtencion.h"

#include <algorithm>

using namespace Engine;
using IntToStringExtencion::Counted;

namespace {

// One for each army size, from one fighter to ten.
constexpr int LISTS = 10;

} // namespace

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
    fields.AfterRead(&LevelManagerConfig::Check);
}

const LevelManagerConfig::Codes& LevelManagerConfig::CodesFor(int count) const {
    // The order matters, because the position stands for the army size: a count of 3 reads index
    // 2, which is unit3_codes.
    const std::array lists{&unit1_codes, &unit2_codes, &unit3_codes, &unit4_codes, &unit5_codes,
                           &unit6_codes, &unit7_codes, &unit8_codes, &unit9_codes, &unit10_codes};
    if (count < 1 || count > std::ssize(lists)) {
        throw OutOfRangeException("count");
    }
    return *lists[count - 1];
}

// A level draws its code among those of one list, so a mistake shows only in some levels, as an army that is missing
// or that does not fit the grid.
void LevelManagerConfig::Check() {
    for (int count = 1; count <= LISTS; ++count) {
        const Codes& codes = CodesFor(count);
        // LevelManager draws an index below the size of the list, so a list needs at least one
        // code.
        if (codes.empty()) {
            throw FieldException(fmt::format("unit{}_codes", count), "there is no code for an army of {}", count);
        }
        for (std::size_t index = 0; index < codes.size(); ++index) {
            // Works on a copy, so that the messages can quote the code as it was written, spaces
            // included.
            std::string cells = codes[index];
            std::erase(cells, ' ');
            const auto fighters = std::ranges::count_if(cells, [](char cell) { return cell == 'K' || cell == 'B'; });
            // With its spaces removed, "K B . K" has four cells and three fighters, so it belongs
            // in the third list.
            if (fighters != count) {
                throw FieldException(fmt::format("unit{}_codes[{}]", count, index),
                                     "\"{}\" places {} (K or B) where {} {} needed", codes[index],
                                     Counted(fighters, "fighter", "fighters"), count, count == 1 ? "is" : "are");
            }
            // Only a longer code is refused. A shorter one is accepted, and the cells it does not
            // reach stay empty.
            if (std::ssize(cells) > ENEMY_CELLS) {
                throw FieldException(fmt::format("unit{}_codes[{}]", count, index),
                                     "\"{}\" describes {}, and the enemy has {}", codes[index],
                                     Counted(std::ssize(cells), "cell", "cells"), ENEMY_CELLS);
            }
        }
    }
}
