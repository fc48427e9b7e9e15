#pragma once

#include <string>

// What the tests need of the operating system, with its branches in one place.

// The id of the test process, to keep the folders of runs side by side apart.
int currentProcessId() noexcept;

// Runs a command line through the system's command interpreter; its exit status (-1 when it did not
// end normally) and what it printed on stdout.
struct CommandResult {
    int status = -1;
    std::string out;
};
CommandResult runCommand(const std::string& command);

// True on Windows, for the few checks that depend on what Windows does differently.
bool runsOnWindows() noexcept;

// True where the tests run the batch tool and the readers through a POSIX shell (not on Windows).
bool hasPosixShell() noexcept;
