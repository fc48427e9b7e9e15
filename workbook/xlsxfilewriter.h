#pragma once

#include <string>

class WorkbookData;

// Rows on one sheet of an Office Open XML workbook.
inline constexpr int XlsxRowsPerSheet = 1048576;

// Writes a workbook as an Office Open XML file at `path` (UTF-8) with libxlsxwriter in its
// constant-memory mode; its own temporary files go to `tempFolder` (the system's when empty). A sheet
// with more rows than one sheet of the file takes (1,048,576, fewer only in tests) goes on continuation
// sheets (splitSheets). Throws std::runtime_error on failure.
void writeXlsxFile(const WorkbookData& workbook, const std::string& path, const std::string& tempFolder,
                   int rowsPerSheet = XlsxRowsPerSheet);
