#pragma once

#include <string>

namespace Ostrel::Common {

/// How to start a program. One without a "/" in its name is looked for on the PATH.
struct ProcessStartInfo {
    std::string fileName;
    /// Split into words at white space. Single or double quotes keep a word together, and \" is a quote itself.
    std::string arguments;
    /// Empty for the caller's.
    std::string workingDirectory;
    /// Hands the arguments to the system's shell instead, with all that it makes of them. The program then writes to
    /// the caller's streams, and nothing is collected.
    bool useShellExecute = false;
};

/// What a process has left behind.
struct ProcessOutcome {
    /// For one that a signal has ended, 128 and the signal's number.
    int exitCode = 0;
    std::string output;
    std::string error;
};

/// Blocks until the process has ended. Throws `IOException` if it cannot be started.
ProcessOutcome RunProcess(const ProcessStartInfo& info);

} // namespace Ostrel::Common
