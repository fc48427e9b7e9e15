#include "workbook/xlsxpackagecheck.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint32_t EndOfDirectorySignature = 0x06054b50;
constexpr std::uint32_t DirectoryEntrySignature = 0x02014b50;
constexpr std::uint32_t LocalHeaderSignature = 0x04034b50;
constexpr std::size_t EndOfDirectorySize = 22;
constexpr std::size_t DirectoryEntrySize = 46;
constexpr std::size_t LocalHeaderSize = 30;
constexpr std::size_t MaxCommentSize = 0xFFFF;
constexpr std::size_t Chunk = 1 << 16;
constexpr std::size_t KeptHead = 512; // enough for the XML declaration and the root's start tag
constexpr std::size_t KeptTail = 256;

std::uint16_t u16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t u32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

struct FileCloser {
    void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool seek(std::FILE* f, long long offset) {
#if defined(_WIN32)
    return _fseeki64(f, offset, SEEK_SET) == 0;
#else
    return fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

bool readAt(std::FILE* f, long long offset, unsigned char* out, std::size_t size) {
    return seek(f, offset) && std::fread(out, 1, size, f) == size;
}

long long fileSize(std::FILE* f) {
#if defined(_WIN32)
    if (_fseeki64(f, 0, SEEK_END) != 0)
        return -1;
    return _ftelli64(f);
#else
    if (fseeko(f, 0, SEEK_END) != 0)
        return -1;
    return static_cast<long long>(ftello(f));
#endif
}

struct Entry {
    std::string name;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t size = 0;
    std::uint32_t localHeader = 0;
};

bool readDirectory(std::FILE* f, std::vector<Entry>& entries) {
    const long long size = fileSize(f);
    if (size < static_cast<long long>(EndOfDirectorySize))
        return false;
    const std::size_t tailSize =
        static_cast<std::size_t>(std::min<long long>(size, EndOfDirectorySize + MaxCommentSize));
    std::vector<unsigned char> tail(tailSize);
    if (!readAt(f, size - static_cast<long long>(tailSize), tail.data(), tailSize))
        return false;
    std::size_t at = tailSize - EndOfDirectorySize + 1;
    do {
        --at;
        if (u32(&tail[at]) == EndOfDirectorySignature)
            break;
    } while (at > 0);
    if (u32(&tail[at]) != EndOfDirectorySignature)
        return false;
    const unsigned char* end = &tail[at];
    const std::uint16_t count = u16(end + 10);
    const std::uint32_t directorySize = u32(end + 12);
    const std::uint32_t directoryOffset = u32(end + 16);
    if (count == 0 || static_cast<long long>(directoryOffset) + directorySize > size)
        return false;
    std::vector<unsigned char> directory(directorySize);
    if (!readAt(f, directoryOffset, directory.data(), directorySize))
        return false;
    std::size_t p = 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        if (p + DirectoryEntrySize > directory.size() || u32(&directory[p]) != DirectoryEntrySignature)
            return false;
        const unsigned char* d = &directory[p];
        Entry e;
        e.method = u16(d + 10);
        e.crc = u32(d + 16);
        e.packedSize = u32(d + 20);
        e.size = u32(d + 24);
        const std::size_t nameLength = u16(d + 28);
        const std::size_t extra = static_cast<std::size_t>(u16(d + 30)) + u16(d + 32);
        e.localHeader = u32(d + 42);
        if (p + DirectoryEntrySize + nameLength + extra > directory.size())
            return false;
        e.name.assign(reinterpret_cast<const char*>(d + DirectoryEntrySize), nameLength);
        entries.push_back(std::move(e));
        p += DirectoryEntrySize + nameLength + extra;
    }
    return true;
}

std::string_view trimmedEnd(std::string_view text) {
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// True when the XML part ends where its root element does: with the root's end tag, or, for a root
// without content, right after its start tag. `head` is the part's beginning, `tail` its end; a part
// shorter than the head is all in `head`.
bool endsWithRootElement(std::string_view head, std::string_view tail, bool wholeInHead) {
    std::size_t at = 0;
    while ((at = head.find('<', at)) != std::string_view::npos) {
        if (at + 1 < head.size() && head[at + 1] != '?' && head[at + 1] != '!')
            break;
        ++at;
    }
    if (at == std::string_view::npos)
        return false;
    const std::size_t nameEnd = head.find_first_of(" \t\r\n/>", at + 1);
    const std::size_t startEnd = head.find('>', at + 1);
    if (nameEnd == std::string_view::npos || startEnd == std::string_view::npos)
        return false;
    if (head[startEnd - 1] == '/')
        return wholeInHead && trimmedEnd(head).size() == startEnd + 1;
    const std::string endTag = "</" + std::string(head.substr(at + 1, nameEnd - at - 1)) + ">";
    tail = trimmedEnd(tail);
    return tail.size() >= endTag.size() && tail.substr(tail.size() - endTag.size()) == endTag;
}

class PartReader {
public:
    PartReader() {
        m_stream.zalloc = Z_NULL;
        m_stream.zfree = Z_NULL;
        m_stream.opaque = Z_NULL;
        m_ready = inflateInit2(&m_stream, -MAX_WBITS) == Z_OK;
    }
    ~PartReader() {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    PartReader(const PartReader&) = delete;
    PartReader& operator=(const PartReader&) = delete;

    bool check(std::FILE* f, const Entry& e);

private:
    void take(const unsigned char* data, std::size_t size);

    z_stream m_stream{};
    bool m_ready = false;
    std::vector<unsigned char> m_in = std::vector<unsigned char>(Chunk);
    std::vector<unsigned char> m_out = std::vector<unsigned char>(Chunk);
    std::string m_head;
    std::string m_tail;
    unsigned long m_crc = 0;
    std::uint64_t m_size = 0;
};

void PartReader::take(const unsigned char* data, std::size_t size) {
    if (size == 0)
        return;
    m_crc = crc32(m_crc, data, static_cast<uInt>(size));
    m_size += size;
    if (m_head.size() < KeptHead)
        m_head.append(reinterpret_cast<const char*>(data), std::min(size, KeptHead - m_head.size()));
    m_tail.append(reinterpret_cast<const char*>(data), size);
    if (m_tail.size() > KeptTail)
        m_tail.erase(0, m_tail.size() - KeptTail);
}

bool PartReader::check(std::FILE* f, const Entry& e) {
    if (!m_ready || inflateReset(&m_stream) != Z_OK)
        return false;
    m_head.clear();
    m_tail.clear();
    m_crc = crc32(0, Z_NULL, 0);
    m_size = 0;
    std::array<unsigned char, LocalHeaderSize> local{};
    if (!readAt(f, e.localHeader, local.data(), local.size()) || u32(local.data()) != LocalHeaderSignature)
        return false;
    if (!seek(f, static_cast<long long>(e.localHeader) + LocalHeaderSize + u16(&local[26]) + u16(&local[28])))
        return false;
    std::uint64_t left = e.packedSize;
    const auto read = [&]() -> std::size_t {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, Chunk));
        if (std::fread(m_in.data(), 1, want, f) != want)
            return 0;
        left -= want;
        return want;
    };
    if (e.method == 0) {
        while (left > 0) {
            const std::size_t got = read();
            if (got == 0)
                return false;
            take(m_in.data(), got);
        }
    } else if (e.method == Z_DEFLATED) {
        int result = Z_OK;
        while (result != Z_STREAM_END) {
            if (m_stream.avail_in == 0) {
                const std::size_t got = read();
                if (got == 0)
                    return false; // the data ends before the compressed stream does
                m_stream.next_in = m_in.data();
                m_stream.avail_in = static_cast<uInt>(got);
            }
            m_stream.next_out = m_out.data();
            m_stream.avail_out = static_cast<uInt>(m_out.size());
            result = inflate(&m_stream, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END)
                return false;
            take(m_out.data(), m_out.size() - m_stream.avail_out);
        }
        if (left != 0 || m_stream.avail_in != 0)
            return false;
    } else {
        return false;
    }
    if (m_size == 0 || m_size != e.size || m_crc != e.crc)
        return false;
    const std::string_view name = e.name;
    const bool xml = name.ends_with(".xml") || name.ends_with(".rels");
    return !xml || endsWithRootElement(m_head, m_tail, m_size <= KeptHead);
}

} // namespace

bool isCompleteXlsxPackage(const std::string& path) {
    const File f(std::fopen(path.c_str(), "rb"));
    if (!f)
        return false;
    std::vector<Entry> entries;
    if (!readDirectory(f.get(), entries))
        return false;
    const auto has = [&](std::string_view name) {
        return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    };
    if (!has("[Content_Types].xml") || !has("xl/workbook.xml"))
        return false;
    PartReader reader;
    return std::all_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return reader.check(f.get(), e); });
}
