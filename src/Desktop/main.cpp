#include "Desktop/Program.h"
#include "Scripts/Bootstrap/Launch.h"

#include <cstdlib>

int main() {
    Desktop::ShareOneHeap();
    try {
        Desktop::Program program(Launch::COMPANY_NAME, Launch::PRODUCT_NAME);
        program.App().Launch(Launch::CONTEXT_TEMPLATE, Launch::FIRST_SCENE);
        program.Run();
        return program.App().HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Engine::Log::Error("Wumblets cannot run. {}", error.what());
        return EXIT_FAILURE;
    }
}
