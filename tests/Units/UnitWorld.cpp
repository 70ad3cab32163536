/*
 * Registers the test abilities, so that JSON can name them, and builds units around them from JSON
 * text. The journal's lines live in the run's state, where Write appends and Take swaps in an
 * empty list.
 */
#include "Units/UnitWorld.h"

#include "Engine/Core/Fields.h"

#include <fmt/format.h>

namespace Testing {
namespace {

// A type of its own, since RunState finds its entry by type.
struct Lines : std::vector<std::string> {};

} // namespace

REGISTER_INTERFACE(ISharp, IAbilityBase);
REGISTER_TYPE(Tool, Ability<GameUnit>);
REGISTER_TYPE(Sword, Tool, ISharp);
REGISTER_TYPE(Axe, Tool, ISharp);
REGISTER_TYPE(Shield, Tool);
REGISTER_TYPE(Pulse, Ability<GameUnit>, IPassiveAbility);

void Journal::Write(std::string line) {
    RunState<Lines>().push_back(std::move(line));
}

std::vector<std::string> Journal::Take() {
    return std::exchange(RunState<Lines>(), {});
}

Ref<GameUnit> UnitWorld::SpawnUnit(const std::string& children) {
    return world.Spawn(R"({"components": {"GameUnit": {}}, "children": {)" + children + "}}").GetComponent<GameUnit>();
}

Ref<GameUnit> UnitWorld::SpawnUnitWith(const std::vector<std::string>& abilities) {
    std::vector<std::string> children;
    for (const std::string& ability : abilities) {
        // Doubled braces print one, so Sword gives "Sword": {"components": {"Sword": {}}}.
        children.push_back(fmt::format(R"("{0}": {{"components": {{"{0}": {{}}}}}})", ability));
    }
    return SpawnUnit(fmt::format("{}", fmt::join(children, ",")));
}

} // namespace Testing
