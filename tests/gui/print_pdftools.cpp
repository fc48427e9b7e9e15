#include "print_pdftools.h"

#include "support/testplatform.h"

#include <regex>

namespace pdftools {

namespace {

std::string Quoted(const std::string& path) {
    std::string q = "'";
    for (char c : path)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::optional<std::string> Run(const std::string& command) {
    if (!hasPosixShell())
        return std::nullopt;
    CommandResult result = runCommand(command + " 2>/dev/null");
    if (result.status != 0)
        return std::nullopt;
    return std::move(result.out);
}

} // namespace

std::string Unavailable() {
    if (!hasPosixShell())
        return "pdfinfo and pdftotext are run through a POSIX shell, which this system lacks";
    if (!Run("command -v pdfinfo && command -v pdftotext"))
        return "pdfinfo/pdftotext missing";
    return {};
}

std::optional<std::string> Info(const std::string& path) {
    return Run("pdfinfo " + Quoted(path));
}

std::string InfoField(const std::string& path, const std::string& field) {
    const std::optional<std::string> info = Info(path);
    std::smatch m;
    if (info && std::regex_search(*info, m, std::regex("(^|\n)" + field + R"(:\s*([^\n]*?)\s*(\n|$))")))
        return m[2];
    return {};
}

int PageCount(const std::string& path) {
    const std::optional<std::string> info = Info(path);
    std::smatch m;
    if (info && std::regex_search(*info, m, std::regex(R"(Pages:\s+(\d+))")))
        return std::stoi(m[1]);
    return -1;
}

std::string Text(const std::string& path) {
    return Run("pdftotext -layout " + Quoted(path) + " -").value_or("");
}

std::string TextWithoutBlanks(const std::string& path) {
    std::string text = Text(path);
    std::erase(text, ' ');
    return text;
}

} // namespace pdftools
