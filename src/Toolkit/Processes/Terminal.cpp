/*
 * Keeps a queue of programs and a list of listeners, and runs the queue in order on the caller's
 * thread. For each entry RunProcess does the work, Publish hands the tidied texts to the
 * listeners, and Panic turns a failure into an exception or drops it. Listeners hear of a bad exit
 * code before Panic is called for it.
 */
#include "Toolkit/Processes/Terminal.h"

#include "Engine/Core/Exceptions.h"
#include "Toolkit/WhiteSpace.h"

namespace Ostrel::Common {
namespace {

/// The lines that are not empty, each trimmed and followed by a line break.
std::string TidyLines(const std::string& text) {
    std::string lines;
    // "a\r\n b " becomes "a\nb\n": the empty stretch between \r and \n is skipped, and the last
    // line needs no break of its own.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end > start) {
            lines += Trim(text.substr(start, end - start)) + '\n';
        }
        start = end + 1;
    }
    return lines;
}

} // namespace

Terminal& Terminal::Schedule(ProcessStartInfo info) {
    _processes.push_back(std::move(info));
    return *this;
}

Terminal& Terminal::Schedule(std::string fileName, std::string arguments, std::string workingDirectory,
                             bool useShellExecute) {
    return Schedule({std::move(fileName), std::move(arguments), std::move(workingDirectory), useShellExecute});
}

Terminal& Terminal::ScheduleIf(const std::function<bool()>& condition, ProcessStartInfo info) {
    return condition() ? Schedule(std::move(info)) : *this;
}

Terminal& Terminal::ScheduleIf(const std::function<bool()>& condition, std::string fileName, std::string arguments,
                               std::string workingDirectory, bool useShellExecute) {
    return ScheduleIf(condition,
                      {std::move(fileName), std::move(arguments), std::move(workingDirectory), useShellExecute});
}

Terminal& Terminal::Track(TextHandler onLog, TextHandler onError, Engine::Delegate<bool> onComplete) {
    Listener listener{std::move(onLog), std::move(onError), std::move(onComplete)};
    // Listeners are equal only if all three delegates are, so one log handler tracked with two
    // different onComplete handlers gets the output twice.
    if (std::ranges::find(_listeners, listener) == _listeners.end()) {
        _listeners.push_back(std::move(listener));
    }
    return *this;
}

void Terminal::Run() {
    // By index and by copy, since a listener may schedule more.
    for (std::size_t i = 0; i < _processes.size(); ++i) {
        Run(ProcessStartInfo(_processes[i]));
    }
    _processes.clear();
    _listeners.clear();
}

void Terminal::Run(const ProcessStartInfo& info) const {
    ProcessOutcome outcome;
    try {
        outcome = RunProcess(info);
        Publish(outcome);
    } catch (const std::exception& error) {
        // If this returns after a failed start, outcome still has its exit code of 0, so the check
        // below reports no second failure.
        Panic(error.what());
    }
    if (outcome.exitCode != 0) {
        Panic(fmt::format("[PANIC]: Process [{0} {1}]\n[PANIC]: Exited with code [{2}]", info.fileName, info.arguments,
                          outcome.exitCode));
    }
}

void Terminal::Publish(const ProcessOutcome& outcome) const {
    const std::string output = TidyLines(outcome.output);
    const std::string error = TidyLines(outcome.error);
    // Goes over a copy, so a handler may call Track meanwhile. A listener added that way is told
    // only of later programs.
    for (const auto& [onLog, onError, onComplete] : std::vector(_listeners)) {
        if (onLog && !IsBlank(output)) {
            onLog(output);
        }
        if (onError && !IsBlank(error)) {
            onError(error);
        }
        if (onComplete) {
            onComplete(outcome.exitCode == 0);
        }
    }
}

void Terminal::Panic(const std::string& message) const {
    if (_throwExceptions) {
        throw Engine::Exception(message);
    }
}

} // namespace Ostrel::Common
