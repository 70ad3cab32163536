/*
 * Tests the lazy query for units near a point, and the abilities that show data from a template.
 */
#include "Units/UnitWorld.h"
#include "Units/UnitsExtensions/DataAbilities.h"
#include "Units/UnitsExtensions/UnitExtensions.h"

using namespace Testing;

namespace {

using UnitExtensionsTest = UnitWorld;

TEST_F(UnitExtensionsTest, TheRadiusQueryRunsAtEachLoopAndYieldsAUnitForEachOfItsOwnColliders) {
    Transform& centre = SceneObject::Create().GetTransform();
    std::array<Ref<Collider2D>, 4> buffer;
    // The range searches anew at each loop and reads the centre then, so the buffer and the
    // transform must outlive it.
    const auto nearby = UnitExtensions::GetUnitsInRadiusNonAlloc<GameUnit>(centre, 1, buffer, {"Default"});
    const auto found = [&] {
        std::vector<Ref<GameUnit>> units;
        std::ranges::copy(nearby, std::back_inserter(units));
        return units;
    };

    SpawnUnit(R"("Child": {"components": {"CircleCollider2D": {}}})");
    const auto twice = SpawnUnitWith({});
    const auto once = SpawnUnitWith({});
    const auto beyondTheBuffer = SpawnUnitWith({});
    // Five colliders compete for four places. The child's takes one but yields no unit, as it is
    // not on the unit's own object, and the last unit finds no room.
    for (const auto& unit : {twice, twice, once, beyondTheBuffer}) {
        unit->GetSceneObject().AddComponent<CircleCollider2D>();
    }
    EXPECT_THAT(found(), ElementsAre(twice, twice, once));

    centre.SetPosition({0, 2, 0});
    EXPECT_THAT(found(), IsEmpty());
}

TEST_F(UnitExtensionsTest, TheDataAbilitiesShowWhatTheTemplateSays) {
    // The "@" makes the body the one on the ability's own object.
    const auto unit = SpawnUnit(R"("Data": {"components": {
        "IdentificateAbility": {"ID": {"Value": ""}}, "Body2DAbility": {"Body": "@"}, "Body2D": {}}})");
    const std::string text = *unit->GetAbility<IdentificateAbility>();
    EXPECT_EQ(text, "");
    EXPECT_EQ(unit->GetAbility<Body2DAbility>()->Body().Get(), &At<Body2D>(unit, "Data"));
}

} // namespace
