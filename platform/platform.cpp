/*
 * Wraps the few operating-system calls the program needs: reentrant local time, a terminal test
 * for standard error, and MappedFile, which gives a regular file's bytes read-only.
 * MappedFile::open first sorts out missing paths, folders and non-regular files. It then maps the
 * whole file, or reads it into a malloc'd buffer when mapping fails, and m_mapped records which of
 * the two close() must release. Each open() first releases what the object held, so one object can
 * be reopened, and on failure it stays empty.
 */
#include "platform/platform.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <utility>

#if defined(_WIN32)
#include <io.h>
#include <stdio.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

// Uses the reentrant calls so no shared static tm is touched. The Windows call takes its arguments
// the other way round and reports success as 0.
bool localTime(std::time_t t, std::tm& out) noexcept {
#if defined(_WIN32)
    return localtime_s(&out, &t) == 0;
#else
    return localtime_r(&t, &out) != nullptr;
#endif
}

bool stderrIsTerminal() noexcept {
#if defined(_WIN32)
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) == 1;
#endif
}

// The source is left empty with m_mapped false, so its destructor frees nothing. Only the error
// code is copied.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_mapped(std::exchange(other.m_mapped, false)), m_error(other.m_error) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Releases this object's own view or buffer before taking the other's. The self-check keeps a
    // self-move from freeing the data it would take.
    if (this != &other) {
        close();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_mapped = std::exchange(other.m_mapped, false);
        m_error = other.m_error;
    }
    return *this;
}

MappedFile::~MappedFile() { close(); }

#if defined(_WIN32)

void MappedFile::close() noexcept {
    if (m_mapped)
        ::UnmapViewOfFile(m_data);
    else
        std::free(const_cast<char*>(m_data));
    m_data = nullptr;
    m_size = 0;
    m_mapped = false;
}

MappedFile::Status MappedFile::open(const std::filesystem::path& path) noexcept {
    close();
    m_error = 0;
    // Asking for the attributes first tells a missing path and a folder apart before any open is
    // tried.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        m_error = static_cast<int>(::GetLastError());
        return m_error == ERROR_FILE_NOT_FOUND || m_error == ERROR_PATH_NOT_FOUND ? Status::Missing : Status::Failed;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return Status::Folder;
    // Sharing read, write and delete lets other programs keep using the file while it is read.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        m_error = static_cast<int>(::GetLastError());
        return Status::Failed;
    }
    Status status = Status::Open;
    LARGE_INTEGER size{};
    // Only a disk file counts as regular. A size beyond SIZE_MAX fails, and an empty file stays
    // Open with no bytes, since nothing is mapped for it.
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        status = Status::NotRegular;
    } else if (!::GetFileSizeEx(file, &size) ||
               static_cast<unsigned long long>(size.QuadPart) > static_cast<unsigned long long>(SIZE_MAX)) {
        m_error = static_cast<int>(::GetLastError());
        status = Status::Failed;
    } else if (size.QuadPart > 0) {
        const HANDLE mapping = ::CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
        const void* view = mapping ? ::MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) : nullptr;
        if (mapping)
            ::CloseHandle(mapping); // the view keeps the mapping
        if (view) {
            m_data = static_cast<const char*>(view);
            m_size = static_cast<std::size_t>(size.QuadPart);
            m_mapped = true;
        } else {
            // No mapping: the file is read in one call into memory of its own.
            const auto want = static_cast<std::size_t>(size.QuadPart);
            char* buffer = static_cast<char*>(std::malloc(want));
            DWORD got = 0;
            // A single ReadFile call can take at most MAXDWORD bytes, and m_size is the count it
            // actually returned.
            if (buffer && want <= MAXDWORD && ::ReadFile(file, buffer, static_cast<DWORD>(want), &got, nullptr)) {
                m_data = buffer;
                m_size = got;
            } else {
                m_error = static_cast<int>(::GetLastError());
                std::free(buffer);
                status = Status::Failed;
            }
        }
    }
    ::CloseHandle(file);
    return status;
}

#else

void MappedFile::close() noexcept {
    if (m_mapped)
        ::munmap(const_cast<char*>(m_data), m_size);
    else
        std::free(const_cast<char*>(m_data));
    m_data = nullptr;
    m_size = 0;
    m_mapped = false;
}

MappedFile::Status MappedFile::open(const std::filesystem::path& path) noexcept {
    close();
    m_error = 0;
    // Without O_NONBLOCK opening a pipe waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_error = errno;
        // ENOTDIR, a path component that is not a folder, is also reported as Missing.
        return m_error == ENOENT || m_error == ENOTDIR ? Status::Missing : Status::Failed;
    }
    Status status = Status::Open;
    struct stat st {};
    // The type comes from the open descriptor, so it describes the file actually opened.
    if (::fstat(fd, &st) != 0) {
        m_error = errno;
        status = Status::Failed;
    } else if (S_ISDIR(st.st_mode)) {
        status = Status::Folder;
    } else if (!S_ISREG(st.st_mode)) {
        status = Status::NotRegular;
    } else if (st.st_size == 0) {
        // A file that tells no size (files the system makes up as they are read) is read to its end;
        // a file that is truly empty reads nothing.
        std::size_t capacity = 0, have = 0;
        char* buffer = nullptr;
        for (;;) {
            if (have == capacity) {
                // The buffer doubles from 64 KiB: 65536, then 131072, then 262144 bytes, so a long
                // stream costs few reallocations.
                capacity = capacity ? capacity * 2 : 1 << 16;
                char* grown = static_cast<char*>(std::realloc(buffer, capacity));
                if (!grown) {
                    m_error = ENOMEM;
                    break;
                }
                buffer = grown;
            }
            const ssize_t got = ::read(fd, buffer + have, capacity - have);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                m_error = errno;
            if (got <= 0)
                break;
            have += static_cast<std::size_t>(got);
        }
        // A read error fails. Reading nothing leaves an Open object with no bytes rather than an
        // empty buffer.
        if (m_error != 0 || have == 0) {
            std::free(buffer);
            status = m_error != 0 ? Status::Failed : Status::Open;
        } else {
            m_data = buffer;
            m_size = have;
        }
    } else {
        const auto size = static_cast<std::size_t>(st.st_size);
        int flags = MAP_PRIVATE;
#if defined(MAP_POPULATE)
        flags |= MAP_POPULATE; // the whole file is read: fault its pages in at once
#endif
        // With MAP_PRIVATE and PROT_READ the view is never written, and the mapping stays valid
        // after the descriptor is closed below.
        void* view = ::mmap(nullptr, size, PROT_READ, flags, fd, 0);
        if (view != MAP_FAILED) {
            ::madvise(view, size, MADV_SEQUENTIAL);
            m_data = static_cast<const char*>(view);
            m_size = size;
            m_mapped = true;
        } else {
            // No mapping: the file is read into memory of its own, in one call where the system allows.
            char* buffer = static_cast<char*>(std::malloc(size));
            std::size_t have = 0;
            while (buffer && have < size) {
                const ssize_t got = ::read(fd, buffer + have, size - have);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0)
                    break;
                have += static_cast<std::size_t>(got);
            }
            // A failed read, or a file that ends before its reported size, gives Failed.
            if (buffer && have == size) {
                m_data = buffer;
                m_size = size;
            } else {
                m_error = buffer ? errno : ENOMEM;
                std::free(buffer);
                status = Status::Failed;
            }
        }
    }
    ::close(fd);
    return status;
}

#endif

} // namespace platform
