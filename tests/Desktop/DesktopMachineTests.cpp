/*
 * Checks how the desktop opens web addresses and locks files. A shell script in a temporary
 * folder, which `OwnPath` makes the whole search path, stands in for the system's opener, so no
 * browser starts. Opening does not wait for the script; its failure shows up as a warning in a
 * later `Poll`, which is why the tests keep polling for a while.
 */
#include "Desktop/DesktopMachine.h"
#include "Engine/Core/Exceptions.h"
#include "Support/CapturedLog.h"
#include "Support/Folders.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <thread>

using namespace Engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

constexpr const char* ADDRESS = "https://example.com/terms";

/// Looks for programs in a folder of its own while it lives.
class OwnPath {
public:
    // Replaces the search path of the whole process, so the script has to call `/bin/sh` and
    // `/bin/sleep` by their full paths.
    OwnPath() {
        if (const char* before = std::getenv("PATH")) {
            _before = before;
        }
        setenv("PATH", folder.Path().c_str(), 1);
    }
    ~OwnPath() { _before ? setenv("PATH", _before->c_str(), 1) : unsetenv("PATH"); }

    /// An opener that notes the address it is given, takes its time and ends with that status.
    void AddOpener(int status) const {
        // `$0` is the script's own path, so the note lands beside it as the opener's name plus
        // ".asked", where `Asked` looks.
        const auto file = folder.Path() / Desktop::DesktopMachine::OPENER;
        folder.Write(file.filename(),
                     fmt::format("#!/bin/sh\necho \"$1\" > \"$0.asked\"\n/bin/sleep 0.3\nexit {}\n", status));
        // Without the right to execute it, the script could not be started.
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    std::string Asked() const {
        const std::string file = std::string(Desktop::DesktopMachine::OPENER) + ".asked";
        return folder.Contains(file) ? folder.Read(file) : "";
    }

    Testing::TemporaryFolder folder;

private:
    /// None where the test was started with no search path, which it then leaves unset.
    std::optional<std::string> _before;
};

// A missing opener is known at once, one that ends with status 3 only after it has run, and one
// that ends with 0 gives no warning.
TEST(DesktopMachine, AnAddressThatCannotBeOpenedIsAWarningThatNamesIt) {
    struct Case {
        std::optional<int> openerStatus;
        bool warns;
    };
    for (const auto& [openerStatus, warns] : {Case{std::nullopt, true}, {3, true}, {0, false}}) {
        Testing::CapturedLog log;
        const OwnPath path;
        if (openerStatus) {
            path.AddOpener(*openerStatus);
        }
        Desktop::DesktopMachine machine;

        const auto start = std::chrono::steady_clock::now();
        machine.OpenUrl(ADDRESS);
        machine.Poll();
        // The script sleeps for 0.3 seconds, so a call that waited for it would exceed this.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms) << "It waits for the opener";
        const std::vector<std::string> atOnce = log.Messages(LogType::Warning);
        EXPECT_EQ(atOnce.size(), openerStatus ? 0 : 1);

        // Polls for 1.5 seconds, five times what the script needs, so a warning that repeats would
        // be counted as well.
        for (int poll = 0; poll < 30; ++poll, machine.Poll()) {
            std::this_thread::sleep_for(50ms);
        }
        const std::vector<std::string> warnings = log.Messages(LogType::Warning);
        EXPECT_EQ(warnings.size(), warns ? 1 : 0) << openerStatus.value_or(-1);
        EXPECT_THAT(warnings, testing::Each(HasSubstr(ADDRESS)));
        // The newline comes from `echo`.
        EXPECT_EQ(path.Asked(), openerStatus ? std::string(ADDRESS) + "\n" : "");
    }
}

TEST(DesktopMachine, AFileLockKeepsOutEveryOtherHolderUntilItIsDropped) {
    const OwnPath path;
    path.AddOpener(0);
    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "Held.lock";
    Desktop::DesktopMachine machine;

    auto held = machine.TryLockFile(file);
    ASSERT_NE(held, nullptr);
    // Refused even to the machine that holds the lock already.
    EXPECT_EQ(machine.TryLockFile(file), nullptr);
    // The opener, like the browser that it starts, outlives the lock.
    machine.OpenUrl(ADDRESS);
    // The script is still asleep here. If it had inherited the open file behind the lock, dropping
    // the lock might not free it, and the next attempt could fail.
    held.reset();
    EXPECT_NE(machine.TryLockFile(file), nullptr);
    // A null result means that somebody else holds the lock; a file that cannot be made is an
    // error instead.
    EXPECT_THROW(machine.TryLockFile(folder.Path() / "Missing" / "Held.lock"), IOException);

    // Before its folder goes.
    for (int poll = 0; poll < 20; ++poll, machine.Poll()) {
        std::this_thread::sleep_for(50ms);
    }
}

TEST(DesktopMachine, WhatStandsAtALocksNameIsSetAsideAndTheLockMadeAfresh) {
    const Testing::TemporaryFolder outside;
    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "Held.lock";
    const std::pair<const char*, std::function<void()>> plantings[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directory(file); }},
        {"a link to nothing", [&] { std::filesystem::create_symlink(outside.Path() / "made", file); }},
    };
    Desktop::DesktopMachine machine;
    for (const auto& [what, plant] : plantings) {
        // Also clears away the ".damaged" entry of the round before, which would otherwise pass
        // the check below.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        plant();
        const auto held = machine.TryLockFile(file);
        EXPECT_NE(held, nullptr) << what;
        // `symlink_status` does not follow links, so a link left in place would not pass as a
        // regular file, and a dangling one that was set aside still counts as existing.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) << what;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder.Path() / "Held.lock.damaged")))
            << what;
        // Opening the lock through the planted link would have created this file in the other
        // folder.
        EXPECT_FALSE(outside.Contains("made")) << what;
    }
}

} // namespace
