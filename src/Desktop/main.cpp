#include "Desktop/Program.h"
#include "Scripts/Bootstrap/Launch.h"

#include <cstdlib>

int main() {
    Desktop::ShareOneHeap();
    bool isLaunching = false;
    try {
        Desktop::Program program(Launch::COMPANY_NAME, Launch::PRODUCT_NAME);
        isLaunching = true;
        program.App().Launch(Launch::CONTEXT_TEMPLATE, Launch::FIRST_SCENE);
        isLaunching = false;
        program.Run();
        return program.App().HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Engine::Log::Error("Wumblets cannot run. {}", error.what());
        // The loading screen could not be built, so a player who started the game from a menu would see nothing.
        if (isLaunching) {
            Desktop::ShowMessageWindow(Launch::PRODUCT_NAME, Launch::CANNOT_START_MESSAGE);
        }
        return EXIT_FAILURE;
    }
}
