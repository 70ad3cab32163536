#pragma once

#include "Services/Configs/Config.h"

/// The layouts of enemy armies, by their size. In a code, with its spaces removed, the character at each position
/// says what stands in that enemy cell: "K" a Bonko, "B" a Bomb, anything else nobody.
///
/// A config is refused as it loads unless every list has a code, every code holds as many fighters as its list is
/// for, and none is longer than the enemy's grid.
class LevelManagerConfig final : public Trelvik::Configs::Config, public Trelvik::Configs::ITypedConfig {
public:
    using Codes = std::vector<std::string>;

    /// The enemy's cells in the main scene: three rows of five.
    static constexpr int ENEMY_CELLS = 15;

    static void Describe(Engine::Fields<LevelManagerConfig>& fields);

    /// Throws `OutOfRangeException` unless the count is from 1 to 10.
    const Codes& CodesFor(int count) const;

    const Codes& Unit1_codes() const { return unit1_codes; }
    const Codes& Unit2_codes() const { return unit2_codes; }
    const Codes& Unit3_codes() const { return unit3_codes; }
    const Codes& Unit4_codes() const { return unit4_codes; }
    const Codes& Unit5_codes() const { return unit5_codes; }
    const Codes& Unit6_codes() const { return unit6_codes; }
    const Codes& Unit7_codes() const { return unit7_codes; }
    const Codes& Unit8_codes() const { return unit8_codes; }
    const Codes& Unit9_codes() const { return unit9_codes; }
    const Codes& Unit10_codes() const { return unit10_codes; }

private:
    void Check();

    Codes unit1_codes, unit2_codes, unit3_codes, unit4_codes, unit5_codes;
    Codes unit6_codes, unit7_codes, unit8_codes, unit9_codes, unit10_codes;
};
