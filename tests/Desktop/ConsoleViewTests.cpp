/*
 * Feeds made-up SDL events to the debug console's view and checks which of them change an option
 * and which reach the game. `Send` gives an event to the game's input first and to the view
 * second; `Frame` then steps the world, counts the presses that the game still sees and lets the
 * view draw. The clicks aim at fixed places, so they hold only for the view's present layout and
 * the order in which the options are added.
 */
#include "Desktop/ConsoleView.h"
#include "Desktop/InputEvents.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Rendering/Screen.h"
#include "Support/Screenshots.h"
#include "Support/TestWorld.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

using namespace Engine;

namespace {

// Places in the window, from its top left corner.
constexpr IntVec2 CORNER_BUTTON{10, 950};
// Lies outside the open console, so a click here goes to the game, unless an open dropdown takes
// it.
constexpr IntVec2 FIELD{270, 700};
constexpr IntVec2 SECOND_TAB{100, 205};
constexpr IntVec2 FIRST_BUTTON{330, 162};
constexpr IntVec2 FIRST_FIELD{330, 182};
constexpr IntVec2 SECOND_FIELD{330, 236};
constexpr IntVec2 THIRD_FIELD{330, 290};
constexpr IntVec2 SECOND_ITEM_OF_THIRD_FIELD{330, 342};

struct ConsoleViewTest : testing::Test {
    ConsoleViewTest() {
        console.Initialize();
        console.AddOption({"Buttons", "Press", ConsoleOption::Button{[this] { press(); }}});
        console.AddOption({"Values", "Level", FieldFor(level)});
        console.AddOption({"Values", "Gold", FieldFor(gold)});
        console.AddOption({"Values", "Kind", ConsoleOption::Dropdown{{"Bonko", "Bomb"}, FieldFor(kind)}});
        Frame();
    }

    template <class T>
    static ConsoleOption::Value<T> FieldFor(T& variable) {
        return {[&variable] { return variable; }, [&variable](T value) { variable = value; }};
    }

    void Send(const SDL_Event& event) {
        Desktop::FeedInput(event, windowSize, Screen::Size(), Input::Current());
        view.Handle(event, windowSize);
    }

    DrawList Frame() {
        world.Step();
        // Counted after both the input and the view have had the event, so a press that the view
        // claimed must be gone from the actions by now.
        gamePresses += std::ranges::count(Input::Current().Actions(), PointerAction::Kind::Press, &PointerAction::kind);
        DrawList list = BuildDrawList();
        view.Draw(list.screen);
        return list;
    }

    /// Down and up between two frames, as a touch pad's tap may come.
    void Click(IntVec2 at) {
        Send({.button = {
                  .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = at.x, .y = at.y}});
        Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = at.x, .y = at.y}});
        Frame();
    }

    void Hit(SDL_Scancode key, Uint16 modifiers = KMOD_NONE) {
        Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = key, .mod = modifiers}}});
        Send({.key = {.type = SDL_KEYUP, .keysym = {.scancode = key}}});
        Frame();
    }

    void Enter(IntVec2 field, std::string_view text) {
        Click(field);
        // Selects the old text, so that the typed letters replace it instead of joining it.
        Hit(SDL_SCANCODE_A, KMOD_LCTRL);
        for (const char letter : text) {
            // The rest of the text array is zero, which ends the string after its one letter.
            Send({.text = {.type = SDL_TEXTINPUT, .text = {letter}}});
        }
        Hit(SDL_SCANCODE_RETURN);
    }

    Testing::TestWorld world;
    DebugConsole& console = DebugConsole::Current();
    Desktop::ConsoleView view;
    // Kept from the start, because the first test changes the screen's size while mouse places
    // stay in window units.
    const Vec2 windowSize = Screen::Size();
    int presses = 0;
    // The button looks this up at each click, so a test may replace it after the option was added.
    std::function<void()> press = [this] { ++presses; };
    int level = 1;
    double gold = 0;
    int kind = 0;
    std::ptrdiff_t gamePresses = 0;
};

TEST_F(ConsoleViewTest, AClickUnderTheConsoleRunsItsControlAndNeverReachesTheGame) {
    for (const int density : {1, 2}) {
        Screen::SetSize(IntVec2(windowSize) * density);
        presses = 0;
        gamePresses = 0;
        Frame();
        Click(CORNER_BUTTON);
        Click(FIRST_BUTTON);
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(gamePresses, 0);

        Click(FIELD);
        EXPECT_EQ(gamePresses, 1);
        // This key toggles the console: here it closes it, and the same place then belongs to the
        // game. The second round of the loop relies on finding it closed.
        Hit(SDL_SCANCODE_GRAVE);
        Click(FIRST_BUTTON);
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(gamePresses, 2);
    }
}

TEST_F(ConsoleViewTest, TakesTypedNumbersAndChoices) {
    Hit(SDL_SCANCODE_GRAVE);
    Click(SECOND_TAB);
    Enter(FIRST_FIELD, "-4x2");
    EXPECT_EQ(level, -42);
    // Too large for a double, so a plain conversion would give infinity.
    Enter(SECOND_FIELD, "1e999");
    EXPECT_TRUE(std::isfinite(gold));
    Enter(SECOND_FIELD, "1234567.5");
    EXPECT_EQ(gold, 1234567.5);

    Click(THIRD_FIELD);
    // Closes the open list without choosing, and the game must not see this click either, as the
    // count of 0 below shows.
    Click(FIELD);
    Click(THIRD_FIELD);
    Click(SECOND_ITEM_OF_THIRD_FIELD);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(gamePresses, 0);
}

TEST_F(ConsoleViewTest, OutlivesAControlThatRemovesItselfAndFails) {
    press = [this] {
        // The option is copied first, because the list gives up its own one during the call.
        console.RemoveOption(DebugConsole::Option(console.Options().front()));
        throw InvalidOperationException("no army");
    };
    Hit(SDL_SCANCODE_GRAVE);
    Click(FIRST_BUTTON);
    EXPECT_THAT(world.Log().TakeExceptions(), testing::ElementsAre("Engine::InvalidOperationException: no army"));
    // No tab is clicked: with the only button gone, the values are what the console shows.
    Enter(FIRST_FIELD, "7");
    EXPECT_EQ(level, 7);
}

TEST_F(ConsoleViewTest, IsDrawnWhereItTakesClicks) {
    Hit(SDL_SCANCODE_GRAVE);
    const Texture picture = Desktop::OffscreenRenderer().Capture(Frame());
    const auto isBlue = [&](IntVec2 at) {
        const Pixel pixel = picture.pixels.at(at.y * picture.size.x + at.x);
        // The sum is an int and cannot wrap round: a red of 230 asks for a blue above 280, so a
        // white pixel never counts as blue.
        return pixel.b > pixel.r + 50;
    };
    EXPECT_TRUE(isBlue(FIRST_BUTTON));
    EXPECT_TRUE(isBlue(CORNER_BUTTON + IntVec2(12, 4)));
    EXPECT_FALSE(isBlue(FIELD));
}

} // namespace
