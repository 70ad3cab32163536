#include "Desktop/Program.h"
#include "Scripts/Bootstrap/Launch.h"

#include <csignal>
#include <cstdlib>

int main() {
    Desktop::ShareOneHeap();
    // A limit on the size of files would otherwise end the game at its first save, untold. Ignored, it fails the
    // write, which the game tells as it does a full disk and tries again with the next save.
    std::signal(SIGXFSZ, SIG_IGN);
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
