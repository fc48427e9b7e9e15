#pragma once

#include <string>

// True when the Office Open XML package at `path` (a name the narrow std::fopen takes) reads back whole:
// its directory is intact, every part inflates to the size and checksum the directory gives, none is
// empty, and every XML part ends with the end tag of its root element. The parts are staged in files
// whose writes the writer library does not check, so a part cut short by a full disk shows only here.
bool isCompleteXlsxPackage(const std::string& path);
