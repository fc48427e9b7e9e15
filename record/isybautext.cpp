#include "record/isybautext.h"

#include "platform/platform.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

std::string_view IsybauLine::verbatim(int first, int last) const noexcept {
    if (first < 1)
        first = 1;
    if (last > m_length)
        last = m_length;
    if (first > last)
        return {};
    return {m_data + first - 1, static_cast<std::size_t>(last - first + 1)};
}

std::string IsybauLine::withoutBlanks(int first, int last) const {
    std::string out;
    for (char c : verbatim(first, last))
        if (c != ' ')
            out.push_back(convert(c));
    return out;
}

std::string IsybauLine::padded(int first, int last) const {
    std::string out(verbatim(first, last));
    convertInPlace(out.data(), out.size());
    if (last >= first)
        out.resize(static_cast<std::size_t>(last - first + 1), ' ');
    return out;
}

std::size_t IsybauLine::copyTo(char* to, int first, int last) const noexcept {
    const std::string_view field = verbatim(first, last);
    for (std::size_t i = 0; i < field.size(); ++i)
        to[i] = convert(field[i]);
    return field.size();
}

bool IsybauLineReader::next(IsybauLine& line) noexcept {
    const std::size_t size = m_text.size();
    if (m_pos >= size)
        return false;
    const char* p = m_text.data() + m_pos;
    const std::size_t available = size - m_pos;
    const std::size_t look = available < IsybauLine::Width + 1 ? available : IsybauLine::Width + 1;
    if (const void* cr = std::memchr(p, '\r', look)) {
        const auto length = static_cast<std::size_t>(static_cast<const char*>(cr) - p);
        line = IsybauLine(p, static_cast<int>(length), *m_bytes);
        m_pos += length + 2;
        return true;
    }
    if (available > IsybauLine::Width) {
        line = IsybauLine(p, IsybauLine::Width, *m_bytes);
        m_pos += IsybauLine::Width + 2;
        return true;
    }
    m_pos = size; // a last line without its CR is not processed
    return false;
}

namespace {

constexpr ByteTable makeIdentityTable() {
    ByteTable t{};
    for (int i = 0; i < 256; ++i)
        t[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
    return t;
}

constexpr ByteTable makeConversionTable() {
    ByteTable t = makeIdentityTable();
    t[0x81] = 0xFC; // ü
    t[0x84] = 0xE4; // ä
    t[0x8E] = 0xC4; // Ä
    t[0x94] = 0xF6; // ö
    t[0x99] = 0xD6; // Ö
    t[0x9A] = 0xDC; // Ü
    t[0xE1] = 0xDF; // ß
    t[0xF8] = 0xB0; // °
    // single-line box drawing characters become colons
    for (int b : {0xB3, 0xB4, 0xBF, 0xC0, 0xC3, 0xC4, 0xD9, 0xDA})
        t[static_cast<std::size_t>(b)] = ':';
    return t;
}

} // namespace

const ByteTable WindowsBytes = makeIdentityTable();
const ByteTable DosBytes = makeConversionTable();

PrepareResult PrepareIsybauText(std::string& text) {
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    const std::size_t size = text.size();
    // Only bytes from 0x80 up change: words of eight plain ASCII bytes are passed over whole.
    std::size_t i = 0;
    while (i < size) {
        if (i + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        bytes[i] = DosBytes[bytes[i]];
        ++i;
    }
    return ExamineIsybauText(text);
}

PrepareResult ExamineIsybauText(std::string_view text) noexcept {
    // The conversion never produces or changes "H", "I", blank or "2": the count is the same before and
    // after it.
    PrepareResult result;
    for (std::size_t at = text.find("HI 2"); at != std::string_view::npos; at = text.find("HI 2", at + 1))
        ++result.haltungCount;
    result.accepted = text.size() >= 2 && text[0] == 'H' && text[1] == ' ' && result.haltungCount > 0;
    return result;
}

bool IsybauLineEndsNeedConversion(std::string_view text) noexcept {
    if (text.empty())
        return false;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    bool lineEnd = false;
    for (const char* p = begin; p < end;) {
        const void* cr = std::memchr(p, '\r', static_cast<std::size_t>(end - p));
        if (!cr)
            break;
        p = static_cast<const char*>(cr) + 1;
        if (p < end && *p == '\n')
            return false;
        lineEnd = true;
    }
    return lineEnd || std::memchr(begin, '\n', text.size()) != nullptr;
}

void normaliseLineEnds(std::string& text) {
    if (!IsybauLineEndsNeedConversion(text))
        return;
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (char c : text) {
        if (c == '\r' || c == '\n')
            out += "\r\n";
        else
            out.push_back(c);
    }
    text.swap(out);
}

std::string describeReadError(const ReadResult& result, std::string_view shownPath) {
    std::string text = "Die Datei \"";
    text += shownPath;
    switch (result.status) {
    case ReadStatus::Ok:
        return {};
    case ReadStatus::Missing:
        return text + "\" existiert nicht.";
    case ReadStatus::NotAFile:
        return text + (result.systemError == EISDIR
                           ? "\" kann nicht gelesen werden: sie ist ein Ordner."
                           : "\" kann nicht gelesen werden: sie ist keine gew\366hnliche Datei.");
    case ReadStatus::Unreadable:
        break;
    }
    text += "\" kann nicht gelesen werden";
    if (result.systemError != 0) {
        text += " (";
        text += platform::errorText(result.systemError);
        text += ")";
    }
    return text + ".";
}

namespace {

ReadResult openMapped(platform::MappedFile& file, const std::filesystem::path& path) {
    switch (file.open(path)) {
    case platform::MappedFile::Status::Open:
        return {};
    case platform::MappedFile::Status::Missing:
        return {ReadStatus::Missing, file.systemError()};
    case platform::MappedFile::Status::Folder:
        return {ReadStatus::NotAFile, EISDIR};
    case platform::MappedFile::Status::NotRegular:
        return {ReadStatus::NotAFile, 0};
    case platform::MappedFile::Status::Failed:
        break;
    }
    return {ReadStatus::Unreadable, file.systemError()};
}

} // namespace

ReadResult readIsybauFile(const std::string& path, std::string& text) {
    text.clear();
    platform::MappedFile file;
    ReadResult result = openMapped(file, platform::toPath(path));
    if (result.status == ReadStatus::Ok) {
        text.assign(file.bytes());
        result.lineEndsConverted = IsybauLineEndsNeedConversion(text);
        normaliseLineEnds(text);
    }
    return result;
}

ReadResult IsybauFile::open(const std::filesystem::path& path) {
    m_copy.clear();
    m_inCopy = false;
    ReadResult result = openMapped(m_file, path);
    if (result.status == ReadStatus::Ok && IsybauLineEndsNeedConversion(m_file.bytes())) {
        m_copy.assign(m_file.bytes());
        normaliseLineEnds(m_copy);
        m_inCopy = true;
        result.lineEndsConverted = true;
        m_file = platform::MappedFile(); // the copy is read from now on
    }
    return result;
}

void IsybauFile::keepOwnCopy() {
    if (m_inCopy)
        return;
    m_copy.assign(m_file.bytes());
    m_inCopy = true;
    m_file = platform::MappedFile();
}

std::shared_ptr<const IsybauFile> IsybauFile::fromBytes(std::string bytes) {
    auto file = std::make_shared<IsybauFile>();
    file->m_copy = std::move(bytes);
    normaliseLineEnds(file->m_copy);
    file->m_inCopy = true;
    return file;
}
