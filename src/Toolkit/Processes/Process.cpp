/*
 * Starts a child process with posix_spawnp, collects what it writes and turns its end into one
 * exit code. RunProcess opens two pipes, Start ties them to the child's output and error streams,
 * two threads drain them, and WaitForExit reaps the child. With useShellExecute the pipes are not
 * tied to the child, so both texts come back empty. A failure to open, spawn, read or wait goes
 * through Check and leaves as an IOException.
 */
#include "Toolkit/Processes/Process.h"

#include "Engine/Core/Exceptions.h"
#include "Toolkit/WhiteSpace.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Ostrel::Common {
namespace {

constexpr int SIGNAL_EXIT_CODE_BASE = 128;

// Takes an errno value, where 0 means success. The posix_spawn functions return such a value
// themselves, while pipe2, read and waitpid set errno, so their callers pass that on.
void Check(int error, std::string_view action) {
    if (error != 0) {
        throw Engine::IOException("Cannot {}: {}", action, std::strerror(error));
    }
}

/// Carries one of a child's streams.
class Pipe {
public:
    // Close-on-exec keeps both descriptors out of started programs. The child's own streams
    // survive, because dup2 makes copies without that flag.
    Pipe() { Check(pipe2(_ends.data(), O_CLOEXEC) == 0 ? 0 : errno, "open a pipe"); }
    ~Pipe() {
        Close(_ends[0]);
        Close(_ends[1]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int ChildsEnd() const { return _ends[1]; }

    /// Call it once the child has its own copy of its end.
    std::string ReadToEnd() {
        // The end of the stream is reported only when no writing end is open, so keeping this one
        // would make the loop below wait forever.
        Close(_ends[1]);
        std::string text;
        std::array<char, 65536> block{};
        while (const ssize_t count = read(_ends[0], block.data(), block.size())) {
            if (count > 0) {
                text.append(block.data(), count);
            } else if (errno != EINTR) {
                Check(errno, "read what a process writes");
            }
        }
        return text;
    }

private:
    // Leaves -1 behind, so the destructor does not close again what ReadToEnd has closed.
    static void Close(int& descriptor) {
        if (descriptor >= 0) {
            close(std::exchange(descriptor, -1));
        }
    }

    std::array<int, 2> _ends{};
};

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    bool isInWord = false;
    std::optional<char> openQuote;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!openQuote && IsBlank(text.substr(i, 1))) {
            isInWord = false;
            continue;
        }
        // The word begins before its first character is looked at, so an empty pair of quotes
        // still yields an empty word.
        if (!std::exchange(isInWord, true)) {
            words.emplace_back();
        }
        // Within single quotes the backslash is an ordinary character. For example, a "b c"d \"e
        // becomes the three words a, b cd and "e.
        if (openQuote != '\'' && text.substr(i).starts_with("\\\"")) {
            words.back() += text[++i];
        } else if (openQuote == text[i]) {
            openQuote.reset();
        } else if (!openQuote && (text[i] == '"' || text[i] == '\'')) {
            openQuote = text[i];
        } else {
            words.back() += text[i];
        }
    }
    return words;
}

std::vector<std::string> CommandOf(const ProcessStartInfo& info) {
    if (info.useShellExecute) {
        // As $0, the program's name is one word whatever it holds.
        return {"/bin/sh", "-c", "\"$0\" " + info.arguments, info.fileName};
    }
    std::vector<std::string> words = SplitWords(info.arguments);
    words.insert(words.begin(), info.fileName);
    return words;
}

pid_t Start(const ProcessStartInfo& info, const Pipe& output, const Pipe& error) {
    const std::string action = fmt::format("start [{}]", info.fileName);
    posix_spawn_file_actions_t steps;
    Check(posix_spawn_file_actions_init(&steps), action);
    const std::unique_ptr<posix_spawn_file_actions_t, int (*)(posix_spawn_file_actions_t*)> release(
        &steps, posix_spawn_file_actions_destroy);
    if (!info.workingDirectory.empty()) {
        Check(posix_spawn_file_actions_addchdir_np(&steps, info.workingDirectory.c_str()), action);
    }
    if (!info.useShellExecute) {
        Check(posix_spawn_file_actions_adddup2(&steps, output.ChildsEnd(), STDOUT_FILENO), action);
        Check(posix_spawn_file_actions_adddup2(&steps, error.ChildsEnd(), STDERR_FILENO), action);
    }

    // The pointers in words lead into these strings, so command must stay alive and unchanged
    // until the spawn is done.
    std::vector<std::string> command = CommandOf(info);
    std::vector<char*> words;
    for (std::string& word : command) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);

    pid_t process = 0;
    Check(posix_spawnp(&process, words[0], &steps, nullptr, words.data(), environ), action);
    return process;
}

int WaitForExit(pid_t process) {
    int status = 0;
    while (waitpid(process, &status, 0) < 0) {
        // An interrupted wait passes as 0, and the loop waits again.
        Check(errno == EINTR ? 0 : errno, "wait for a process");
    }
    // A program that returns 3 gives 3; one ended by signal 9 gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : SIGNAL_EXIT_CODE_BASE + WTERMSIG(status);
}

} // namespace

ProcessOutcome RunProcess(const ProcessStartInfo& info) {
    Pipe output;
    Pipe error;
    const pid_t process = Start(info, output, error);

    // Side by side, since a child that has filled one pipe writes no more to the other.
    std::future<std::string> errorText = std::async(std::launch::async, &Pipe::ReadToEnd, &error);
    std::string outputText = output.ReadToEnd();
    return {WaitForExit(process), std::move(outputText), errorText.get()};
}

} // namespace Ostrel::Common
