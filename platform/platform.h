#pragma once

// What the program needs of the operating system beyond the C++ library, in one place: every call that
// exists on one system only has its branches here.

#include <ctime>

namespace platform {

// The local calendar time of t; false when the system cannot tell it.
bool localTime(std::time_t t, std::tm& out) noexcept;

// True when the standard error stream goes to a terminal (progress lines are shown only there).
bool stderrIsTerminal() noexcept;

} // namespace platform
