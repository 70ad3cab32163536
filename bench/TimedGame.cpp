// The game in its window, with a stopwatch. It prints "shown" once the main window has been drawn. Given any
// argument, it then fights the level with no frame limit and prints each frame's milliseconds.

#include "Desktop/Program.h"
#include "Engine/Core/Time.h"
#include "Engine/Injection/Container.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Bootstrap/Launch.h"
#include "Scripts/GamePlay/GamePlayManager.h"
#include "Scripts/UI/Windows/GameWindow.h"
#include "Scripts/UI/Windows/MainWindow.h"
#include "UI/UIFramework/Windows/IWindowManager.h"

#include <csignal>

using namespace Engine;

namespace {

Task<> Watch(bool fights) {
    const auto* windows = &Container::Current().Resolve<IWindowManager>();
    // Looked for as each frame ends, so that the next frame begins just after the first one that shows it.
    while (!windows->IsOpen<MainWindow>()) {
        co_await NextFrame({}, FramePhase::EndOfFrame);
    }
    co_await NextFrame();
    std::puts("shown");
    std::fflush(stdout);

    if (fights) {
        co_await Delay(1);
        Application::Current().SetTargetFrameRate(0);
        Container::Current().Resolve<GamePlayManager>().StartLevel();
        while (windows->IsOpen<GameWindow>()) {
            co_await NextFrame();
            fmt::print("{}\n", Time::DeltaTime() * 1000);
        }
    }
    std::raise(SIGTERM);
}

} // namespace

int main(int argumentCount, char** /*arguments*/) {
    Desktop::ShareOneHeap();
    Desktop::Program program(Launch::COMPANY_NAME, Launch::PRODUCT_NAME);
    program.App().Launch(Launch::CONTEXT_TEMPLATE, Launch::FIRST_SCENE);
    Detach(Watch(argumentCount > 1));
    program.Run();
}
