#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Why a workbook file could not be written, as the program tells the user (Windows-1252).
inline constexpr std::string_view ReadOnlyReason = "Die Datei ist schreibgesch\374tzt.";
inline constexpr std::string_view ExistsReason = "Die Datei existiert bereits.";
inline constexpr std::string_view FolderInPlaceReason = "Unter diesem Namen gibt es schon einen Ordner.";
inline constexpr std::string_view NoFolderReason = "Der Ordner existiert nicht.";
inline constexpr std::string_view NoFileNameReason = "Der Name nennt keine Datei.";
inline constexpr std::string_view CannotCreateReason = "Im Ordner kann keine neue Datei angelegt werden.";
inline constexpr std::string_view WriteFailedReason = "Die Datei kann nicht geschrieben werden.";
inline constexpr std::string_view IncompleteReason =
    "Die Datei kann nicht vollst\344ndig geschrieben werden (ist der Datentr\344ger voll?).";
inline constexpr std::string_view NotReplacedReason =
    "Die vorhandene Datei kann nicht ersetzt werden (ist sie in einem anderen Programm ge\366ffnet?).";
inline constexpr std::string_view TooLargeReason = "Die Arbeitsmappe ist zu gro\337 f\374r das Dateiformat.";
inline constexpr std::string_view OutOfMemoryReason = "Der Arbeitsspeicher reicht nicht aus.";

// A workbook file that could not be written; what() is the reason in the program's words.
class SaveError final : public std::runtime_error {
public:
    explicit SaveError(std::string_view reason) : std::runtime_error(std::string(reason)) {}
};

// The program's words for a system error (an errno value) met while a file is written; `otherwise` for
// one that has no words of its own.
std::string_view systemErrorReason(int errorNumber, std::string_view otherwise) noexcept;
