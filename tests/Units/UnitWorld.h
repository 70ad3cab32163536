#pragma once

#include "Support/TestWorld.h"
#include "Units/LifetimeManagement/Lifetime.h"
#include "Units/UnitsExtensions/GameUnit.h"

#include <gmock/gmock.h>

namespace Testing {

using namespace Engine;
using namespace Mabrion::LifetimeManagement;
using namespace Mabrion::UnitFramework;
using testing::ElementsAre;
using testing::IsEmpty;

/// What has happened in a test, in order.
namespace Journal {

void Write(std::string line);
/// Returns the lines so far and forgets them.
std::vector<std::string> Take();

} // namespace Journal

struct ISharp : virtual IAbilityBase {};

/// Writes "<its object's name> <hook>" into the journal.
struct Tool : Ability<GameUnit> {
    void Note(const std::string& what) const { Journal::Write(GetSceneObject().Name() + " " + what); }

    void Construct() override { Note("construct"); }
    void Initialize() override { Note("initialize"); }
    void Dispose() override { Note("dispose"); }
    void Destroy() override { Note("destroy"); }
    void OnActivated() override { Note("on"); }
    void OnDeactivated() override { Note("off"); }
};

struct Sword final : Tool, ISharp {};
struct Axe final : Tool, ISharp {};
struct Shield final : Tool {};

/// Writes its object's name into the journal each time it acts.
struct Pulse final : Ability<GameUnit>, IPassiveAbility {
    void PassiveAct() override {
        Journal::Write(GetSceneObject().Name());
        onAct();
    }

    std::function<void()> onAct = [] {};
};

struct UnitWorld : testing::Test {
    /// `children` is the JSON of the objects below the unit's.
    Ref<GameUnit> SpawnUnit(const std::string& children);
    /// A unit with one object for each of the ability classes, named after it.
    Ref<GameUnit> SpawnUnitWith(const std::vector<std::string>& abilities);

    template <class T>
    static T& At(const Ref<GameUnit>& unit, std::string_view path) {
        return unit->GetTransform().Find(path)->RequireComponent<T>();
    }

    TestWorld world;
};

} // namespace Testing
