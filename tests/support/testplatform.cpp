#include "support/testplatform.h"

#include <array>
#include <cstdio>

#if defined(_WIN32)
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

int currentProcessId() noexcept {
#if defined(_WIN32)
    return ::_getpid();
#else
    return static_cast<int>(::getpid());
#endif
}

CommandResult runCommand(const std::string& command) {
    CommandResult result;
#if defined(_WIN32)
    FILE* pipe = ::_popen(command.c_str(), "rb");
#else
    FILE* pipe = ::popen(command.c_str(), "r");
#endif
    if (!pipe)
        return result;
    std::array<char, 4096> buffer{};
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.out.append(buffer.data(), got);
#if defined(_WIN32)
    result.status = ::_pclose(pipe);
#else
    const int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
    return result;
}

bool hasPosixShell() noexcept {
#if defined(_WIN32)
    return false;
#else
    return true;
#endif
}

bool runsOnWindows() noexcept {
#if defined(_WIN32)
    return true;
#else
    return false;
#endif
}
