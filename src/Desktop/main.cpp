#include "Desktop/Program.h"

#include <cstdlib>

int main() {
    try {
        Desktop::Program program("Ostrel", "Wumblets");
        program.App().Launch("", "");
        program.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Engine::Log::Error("Wumblets cannot run. {}", error.what());
        return EXIT_FAILURE;
    }
}
