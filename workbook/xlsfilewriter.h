#pragma once

#include <cstdio>

class WorkbookData;

// Rows on one sheet of an Excel 97-2003 file.
inline constexpr int XlsRowsPerSheet = 65536;

// Writes a workbook as an Excel 97-2003 file (BIFF8 records in a compound file) to `file`, which must
// be empty and open for update. A sheet with more rows than one sheet of the file takes (65,536, fewer
// only in tests) goes on continuation sheets (splitSheets). Throws std::runtime_error when the workbook
// does not fit the format or the file cannot be written.
void writeXlsFile(const WorkbookData& workbook, std::FILE* file, int rowsPerSheet = XlsRowsPerSheet);
