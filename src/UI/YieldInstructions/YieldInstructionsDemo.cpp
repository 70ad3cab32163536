/*
 * Launches sample routines and a timer whose callbacks write each outcome to the log. All of them
 * go through one injected launcher, so a single Cancel stops whatever is still running. The
 * operations don't check for earlier launches, so using one twice runs two side by side.
 */
#include "UI/YieldInstructions/YieldInstructionsDemo.h"

#include "UI/YieldInstructions/Default/SimpleWaits.h"
#include "UI/YieldInstructions/YieldInstructionsUtility.h"

namespace Trelvik::YieldInstructions {
namespace {

using namespace Engine;

// Captures the pointer and not the text, so pass string literals, which outlive any launch.
Callback Logs(const char* message) {
    return [message] { Log::Info("{}", message); };
}

// Takes the shared pointer by value, so that the routine's frame keeps the launcher alive between
// steps.
Routine CountSeconds(std::shared_ptr<IYieldInstructionLauncher> launcher, int seconds) {
    for (int second = 0; second < seconds; ++second) {
        // Each second is a launch of its own on the same launcher, so Cancel stops it along with
        // the routine that waits for it. A count of 3 makes three waits in a row, and 0 ends at
        // once.
        co_yield YieldInstructionsUtility::WaitForSeconds(*launcher, 1);
    }
}

} // namespace

REGISTER_TYPE(YieldInstructionsDemo, Behaviour);

void YieldInstructionsDemo::Describe(Fields<YieldInstructionsDemo>& fields) {
    fields.Inject(&YieldInstructionsDemo::_launcher);
    fields.Operation("LaunchFirstProcess", &YieldInstructionsDemo::LaunchFirstProcess);
    fields.Operation("LaunchSecondProcess", &YieldInstructionsDemo::LaunchSecondProcess);
    fields.Operation("LaunchBothProcesses", &YieldInstructionsDemo::LaunchBothProcesses);
    fields.Operation("LaunchTimer", &YieldInstructionsDemo::LaunchTimer);
    fields.Operation("Cancel", &YieldInstructionsDemo::Cancel);
}

void YieldInstructionsDemo::LaunchFirstProcess() {
    _launcher->Launch(CountSeconds(_launcher, 1), Logs("Process 1 cancelled"), Logs("Process 1 finished"),
                      Logs("Process 1 disposed"));
}

void YieldInstructionsDemo::LaunchSecondProcess() {
    _launcher->Launch(CountSeconds(_launcher, 3), Logs("Process 2 cancelled"), Logs("Process 2 finished"),
                      Logs("Process 2 disposed"));
}

void YieldInstructionsDemo::LaunchBothProcesses() {
    LaunchFirstProcess();
    // Starts without waiting for the first, so the two overlap: left alone, one finishes after
    // about one second and the other after about three.
    LaunchSecondProcess();
}

void YieldInstructionsDemo::LaunchTimer() {
    const auto timer = _launcher->GetProcessor<Default::WaitForSecondsInstructionProcessor>();
    // Needed before the launch: without data, a pooled timer would keep the seconds of its last
    // use.
    timer->Setup(5);
    _launcher->Launch(timer, Logs("5 seconds timer cancelled"), Logs("5 seconds timer complete"),
                      Logs("5 seconds timer disposed"));
}

} // namespace Trelvik::YieldInstructions
