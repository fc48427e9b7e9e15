#include "workbook/workbookfile.h"

#include "platform/platform.h"
#include "workbook/automationerror.h"
#include "workbook/workbookdata.h"
#include "workbook/xlsfilewriter.h"
#include "workbook/xlsxfilewriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

constexpr std::size_t WriteBuffer = std::size_t{1} << 20;

[[noreturn]] void saveFailed(const std::string& path, const std::string& why) {
    throw AutomationError(AutomationErrorKind::ApplicationError, "\"" + path + "\" cannot be saved: " + why);
}

std::string lowerExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot);
    for (char& c : ext)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext;
}

void writeXls(const WorkbookData& workbook, platform::ReplacementFile& file) {
    const std::unique_ptr<char[]> buffer(new char[WriteBuffer]);
    std::setvbuf(file.stream(), buffer.get(), _IOFBF, WriteBuffer);
    try {
        writeXlsFile(workbook, file.stream());
    } catch (...) {
        std::fclose(file.stream()); // before the buffer goes
        file.streamClosed();
        throw;
    }
    const int closed = std::fclose(file.stream());
    file.streamClosed();
    if (closed != 0)
        throw std::runtime_error(std::strerror(errno));
}

} // namespace

WorkbookFormat workbookFormatOf(const std::string& path) {
    const std::string ext = lowerExtension(path);
    if (ext == ".xls")
        return WorkbookFormat::Xls;
    if (ext == ".xlsx")
        return WorkbookFormat::Xlsx;
    throw AutomationError(AutomationErrorKind::BadArguments,
                          "\"" + path + "\": only .xls and .xlsx workbooks can be written");
}

void saveWorkbookFile(const WorkbookData& workbook, const std::string& path, WorkbookFormat format,
                      bool refuseExisting) {
    std::string text = path;
#if !defined(_WIN32)
    // Excel's folder delimiter separates folders here too.
    for (char& c : text)
        if (c == '\\')
            c = '/';
#endif
    const std::filesystem::path target = platform::toPath(text);
    if (!target.has_filename())
        saveFailed(path, "the name names no file");

    std::error_code statError;
    if (refuseExisting && std::filesystem::exists(std::filesystem::symlink_status(target, statError)))
        saveFailed(path, "the file exists, and with alerts on there is nobody to ask whether to replace it");

    platform::ReplacementFile file(target);
    std::string error;
    if (!file.create(error))
        saveFailed(path, error);
    try {
        if (format == WorkbookFormat::Xls) {
            writeXls(workbook, file);
        } else {
            std::fclose(file.stream());
            file.streamClosed();
            const std::string narrow = platform::narrowFileName(file.path());
            if (narrow.empty())
                throw std::runtime_error("the folder's name cannot be handed to the .xlsx writer");
            writeXlsxFile(workbook, narrow, {});
        }
    } catch (const std::exception& e) {
        saveFailed(path, e.what());
    }
    if (!file.commit(error))
        saveFailed(path, error);
}
