#pragma once

// What the program needs of the operating system beyond the C++ library, in one place: every call that
// exists on one system only has its branches here.

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string_view>

namespace platform {

// The local calendar time of t; false when the system cannot tell it.
bool localTime(std::time_t t, std::tm& out) noexcept;

// True when the standard error stream goes to a terminal (progress lines are shown only there).
bool stderrIsTerminal() noexcept;

// A regular file's bytes, read-only, mapped into memory where the system can, read in one call where
// it cannot. A folder, a device or a pipe is not opened: it could give bytes without end, or none ever.
class MappedFile {
public:
    enum class Status { Open, Missing, Folder, NotRegular, Failed };

    MappedFile() noexcept = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    // Opens the file; on failure the object stays empty and systemError() tells why.
    Status open(const std::filesystem::path& path) noexcept;
    std::string_view bytes() const noexcept { return {m_data, m_size}; }
    int systemError() const noexcept { return m_error; }

private:
    void close() noexcept;

    const char* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false; // m_data is a mapping, else memory of its own (or nothing)
    int m_error = 0;
};

} // namespace platform
