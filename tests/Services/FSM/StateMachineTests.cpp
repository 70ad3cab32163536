/*
 * Follows a state machine through its transitions by letting the states and a change listener
 * write to one list of steps. States are bound in the container, which supplies them to the
 * machine, and tests reach the same instances to decide when their entry and exit complete. A
 * transition sets the current state, awaits the old state's exit, awaits the new state's entry and
 * then raises the change event.
 */
#include "Engine/Core/Fields.h"
#include "Services/FSM/GameStateMachine.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Trelvik::FSM;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

/// Notes its entry and its exit, and completes them as the test says.
struct NotingState : IDefaultState {
    // The step is noted when the call is made, not when the returned task completes, so a pending
    // entry is already visible.
    Task<> OnEnter() override {
        steps->push_back("enter " + TypeOf(*this).Name());
        return entry();
    }
    Task<> OnExit() override {
        steps->push_back("exit " + TypeOf(*this).Name());
        return exit;
    }

    // Null until the fixture sets it, so only the bound instances may be entered.
    std::vector<std::string>* steps = nullptr;
    // By default entry and exit are complete at once, which lets a whole transition run inside the
    // call to Enter.
    std::function<Task<>()> entry = [] { return Task<>(); };
    Task<> exit;
};

struct Menu final : NotingState {};
struct Match final : NotingState {};

// Takes a payload on entry and notes no steps, so in the list it shows only through the change
// event.
struct Replay final : IPayloadState<int> {
    Task<> OnEnter(int target) override {
        round = target;
        return {};
    }

    int round = 0;
};

REGISTER_TYPE(Menu, IDefaultState);
REGISTER_TYPE(Match, IDefaultState);
REGISTER_TYPE(Replay, IState);

struct StateMachineTest : testing::Test {
    StateMachineTest() {
        Container& container = world.GetContainer();
        container.BindSingle<Menu>();
        container.BindSingle<Match>();
        container.BindSingle<Replay>();
        container.BindSingle<GameStateMachine>();
        container.Start();
        machine = &container.Resolve<GameStateMachine>();
        menu = &container.Resolve<Menu>();
        match = &container.Resolve<Match>();
        menu->steps = match->steps = &steps;
        // Names the state that is current when the event is raised, which need not be the one
        // whose transition raised it.
        AddListener(machine->StateChanged,
                    [this] { steps.push_back("changed to " + TypeOf(*machine->CurrentState()).Name()); });
    }

    Testing::TestWorld world;
    std::vector<std::string> steps;
    StateMachine* machine;
    Menu* menu;
    Match* match;
};

TEST_F(StateMachineTest, NamesTheNewStateAtOnceThenAwaitsTheExitAndTheEntry) {
    const TaskSource<> exit;
    const TaskSource<> entry;
    menu->exit = exit.GetTask();
    match->entry = [&] { return entry.GetTask(); };

    Detach(machine->Enter<Menu>());
    // The temporary only selects the class: the machine enters the bound Match, as the next check
    // shows.
    Detach(machine->Enter(Match()));
    // The new state is current although the exit of Menu is still pending.
    EXPECT_EQ(machine->CurrentState(), match);
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("enter Menu", "changed to Menu", "exit Menu"));
    exit.SetResult();
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("enter Match"));
    entry.SetResult();
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("changed to Match"));

    // Entering the current state again does nothing, and a class the machine does not know leaves
    // the state as it was. Only the third call adds steps, beginning with the exit of Match.
    Detach(machine->Enter<Match>());
    Detach(machine->Enter<NotingState>());
    Detach(machine->Enter<Replay>(7));
    EXPECT_THAT(steps, ElementsAre("exit Match", "changed to Replay"));
    EXPECT_EQ(world.GetContainer().Resolve<Replay>().round, 7);
}

TEST_F(StateMachineTest, AnEntryMayEnterTheNextState) {
    menu->entry = [&] {
        Detach(machine->Enter<Match>());
        return Task<>();
    };
    Detach(machine->Enter<Menu>());
    // The inner transition runs to its end inside Menu's entry. The outer one then raises its own
    // event, by which time Match is current, so Match is named twice.
    EXPECT_THAT(steps, ElementsAre("enter Menu", "exit Menu", "enter Match", "changed to Match", "changed to Match"));
}

TEST_F(StateMachineTest, AFailedTransitionIsLoggedAndRaisesNothing) {
    Detach(machine->Enter<NotingState>());
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_THAT(world.Log().TakeExceptions(), ElementsAre(StartsWith("Engine::KeyNotFoundException")));

    menu->entry = []() -> Task<> { throw IOException("no menu"); };
    Detach(machine->Enter<Menu>());
    // The state changes before its entry is awaited, so Menu stays current after the failure, but
    // no change is announced.
    EXPECT_EQ(machine->CurrentState(), menu);
    EXPECT_THAT(steps, ElementsAre("enter Menu"));
    EXPECT_THAT(world.Log().TakeExceptions(), ElementsAre("Engine::IOException: no menu"));

    // The machine already holds a state of this class.
    EXPECT_THROW(machine->AddState(*menu), DuplicateKeyException);
}

} // namespace
