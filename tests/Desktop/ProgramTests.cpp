/*
 * Runs the whole program on SDL's offscreen video driver and compares the order in which a
 * behaviour hears of frames, focus, pause and quitting. `Run` builds the program, places a
 * `Witness` in its scene and returns when the program ends. A test acts from inside a frame,
 * mostly by posting SDL events, whose effects show in later frames. Its callback has to bring
 * about the end itself, or `Run` would not return.
 */
#include "Desktop/Program.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/CapturedLog.h"
#include "Support/Folders.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

/// Writes down what the application tells it, and lets a test act in each frame.
struct Witness final : Behaviour {
    void Update() override {
        heard->push_back("frame");
        // Frames are numbered from 1, and "frame" is noted before the callback acts.
        onFrame(++frames);
    }
    void OnApplicationFocus(bool focused) override { heard->push_back(focused ? "focus" : "no focus"); }
    void OnApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard->push_back("quit"); }

    std::vector<std::string>* heard = nullptr;
    std::function<void(int frame)> onFrame;
    int frames = 0;
};

void Post(SDL_Event event) {
    // SDL copies the event into its queue, so the address of a parameter will do.
    SDL_PushEvent(&event);
}

void PostWindowEvent(Uint8 kind) {
    Post({.window = {.type = SDL_WINDOWEVENT, .event = kind}});
}

struct ProgramTest : testing::Test {
    ProgramTest() {
        // The variables have to be set before a program is built, since SDL and OpenAL read them
        // when they start.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    }

    void Run(std::function<void(int frame)> onFrame) {
        Desktop::Program program("Company", "Product");
        // The closing slash matters: paths with and without it compare as different.
        EXPECT_EQ(program.App().Settings().dataFolder, data.Path() / "Company/Product/");
        auto& witness = SceneObject::Create().AddComponent<Witness>();
        witness.heard = &heard;
        witness.onFrame = std::move(onFrame);
        program.Run();
    }

    Testing::CapturedLog log;
    Testing::TemporaryFolder data;
    std::vector<std::string> heard;
};

TEST_F(ProgramTest, RefusesToStartWithNoDisplayUnlessAskedToRunWithout) {
    // Takes back the constructor's choice of driver and hides any real display from SDL.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        unsetenv(variable);
    }
    EXPECT_THAT([] { Desktop::Program("Company", "Product"); },
                testing::ThrowsMessage<InvalidOperationException>("There is no display to open a window on."));
}

TEST_F(ProgramTest, ASignalEndsItInOrder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        heard.clear();
        // `raise` returns after the handler has run, so the signal arrives in the middle of frame
        // 1. That frame is finished, and no other follows.
        Run([signal](int) { std::raise(signal); });
        EXPECT_THAT(heard, ElementsAre("frame", "no focus", "pause", "quit"));
    }
}

TEST_F(ProgramTest, AFailedStartEndsAtOnceWhereTheWindowShowsNothing) {
    Run([](int frame) {
        if (frame == 1) {
            Application::Current().SetFailed();
        } else {
            ADD_FAILURE() << "It waited for a window that nobody can close";
            // Lets the test end with a failure instead of hanging.
            Post({.type = SDL_QUIT});
        }
    });
    EXPECT_THAT(heard, ElementsAre("frame", "no focus", "pause", "quit"));
}

TEST_F(ProgramTest, RunsNoFramesInTheBackgroundAndDoesNotCountThatTime) {
    // A second thread is needed because the minimized program runs no frames from which the test
    // could restore it. It is declared outside the callback to live on between the two frames.
    std::jthread player;
    Run([&](int frame) {
        if (frame == 1) {
            PostWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            PostWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            player = std::jthread([] {
                std::this_thread::sleep_for(500ms);
                PostWindowEvent(SDL_WINDOWEVENT_RESTORED);
                PostWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            });
        } else {
            // The half second in the background would show here if it were counted.
            EXPECT_LT(Time::DeltaTime(), 0.25f);
            player.join();
            Post({.type = SDL_QUIT});
        }
    });
    EXPECT_THAT(heard,
                ElementsAre("frame", "no focus", "pause", "resume", "focus", "frame", "no focus", "pause", "quit"));
}

TEST_F(ProgramTest, RunsInTheBackgroundWhenAskedToAndNoFasterThanItsTargetRate) {
    const auto start = std::chrono::steady_clock::now();
    Run([](int frame) {
        Application::Current().SetRunInBackground(true);
        Application::Current().SetTargetFrameRate(10);
        // Posted in each frame: if the program stopped in the background after all, it would never
        // reach frame 8.
        PostWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        if (frame == 8) {
            Post({.type = SDL_QUIT});
        }
    });
    // Eight frames at 10 a second take 0.8 seconds.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 800ms);
}

TEST_F(ProgramTest, MouseAndFingersArriveInPixelsFromTheBottomLeftAndLetGoWithTheFocus) {
    Run([](int frame) {
        const Input& input = RunState<Input>();
        if (frame == 1) {
            // `y` is left at 0, the top edge of the window. As the game counts from the bottom,
            // the next frame expects a large value, and 10.5 for `x`, the middle of the pixel.
            Post({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10}});
        } else if (frame == 2) {
            EXPECT_TRUE(input.AnyKey());
            EXPECT_EQ(input.TouchCount(), 0);
            EXPECT_NEAR(input.MousePosition().x, 10.5f, 0.01f);
            EXPECT_GT(input.MousePosition().y, 500);
            // SDL gives fingers as fractions of the window from the top left, so (0, 1) is the
            // bottom left corner, the game's (0, 0). A negative finger id has to work as well.
            Post({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -1, .x = 0, .y = 1}});
        } else if (frame == 3) {
            EXPECT_EQ(input.TouchCount(), 1);
            EXPECT_EQ(input.TouchPosition(0), Vec2(0));
            // Neither the button nor the finger is ever released by an event, so losing the focus
            // has to let go of both.
            PostWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            PostWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        } else {
            EXPECT_FALSE(input.AnyKey());
            Post({.type = SDL_QUIT});
        }
    });
}

} // namespace
