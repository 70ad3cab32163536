#pragma once

#include "Engine/Core/Delegate.h"
#include "Toolkit/Processes/Process.h"

namespace Ostrel::Common {

/// Runs a batch of programs one after another and tells its listeners what each wrote. It blocks its caller, so it is
/// for tools, not for a frame.
class Terminal {
public:
    using TextHandler = Engine::Delegate<const std::string&>;

    /// With `throwExceptions`, a program that cannot be started or does not exit with 0 ends the run with an
    /// exception. Without, the run goes on.
    explicit Terminal(bool throwExceptions) : _throwExceptions(throwExceptions) {}

    Terminal& Schedule(ProcessStartInfo info);
    Terminal& Schedule(std::string fileName, std::string arguments, std::string workingDirectory, bool useShellExecute);

    /// The condition is asked now.
    Terminal& ScheduleIf(const std::function<bool()>& condition, ProcessStartInfo info);
    Terminal& ScheduleIf(const std::function<bool()>& condition, std::string fileName, std::string arguments,
                         std::string workingDirectory, bool useShellExecute);

    /// After each program that could be started: its output and its error text, unless they are blank, as trimmed
    /// lines; then whether it exited with 0. A handler may be empty. The same three are kept only once.
    Terminal& Track(TextHandler onLog, TextHandler onError, Engine::Delegate<bool> onComplete);

    /// Afterwards the schedule and the listeners are gone, unless it throws.
    void Run();

private:
    struct Listener {
        TextHandler onLog;
        TextHandler onError;
        Engine::Delegate<bool> onComplete;

        bool operator==(const Listener&) const = default;
    };

    void Run(const ProcessStartInfo& info) const;
    void Publish(const ProcessOutcome& outcome) const;
    void Panic(const std::string& message) const;

    std::vector<ProcessStartInfo> _processes;
    std::vector<Listener> _listeners;
    bool _throwExceptions;
};

} // namespace Ostrel::Common
