#pragma once

#include <string>

class WorkbookData;

// Rows on one sheet of an Office Open XML workbook.
inline constexpr int XlsxRowsPerSheet = 1048576;

// Writes a workbook as an Office Open XML file at `path` (a name the narrow std::fopen takes) with
// libxlsxwriter in its constant-memory mode; the parts are staged in `tempFolder` (the folder of `path`
// when empty) and the file is read back whole before this returns. A sheet with more rows than one sheet
// of the file takes (1,048,576, fewer only in tests) goes on continuation sheets (splitSheets). Throws
// SaveError (saveerror.h) on failure, with the reason in the program's words; what the library would
// print on the standard error stream meanwhile goes nowhere.
void writeXlsxFile(const WorkbookData& workbook, const std::string& path, const std::string& tempFolder,
                   int rowsPerSheet = XlsxRowsPerSheet);

// Escapes, in a UTF-8 text about to be written, the "_" of every literal "_x" + four hexadecimal digits +
// "_", which a reader would otherwise take for the escape of another character.
void protectLiteralEscapes(std::string& utf8);
