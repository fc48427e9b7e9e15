#include "workbook/saveerror.h"

#include <cerrno>

std::string_view systemErrorReason(int errorNumber, std::string_view otherwise) noexcept {
    switch (errorNumber) {
    case ENOSPC:
#if defined(EDQUOT)
    case EDQUOT:
#endif
        return "Der Datentr\344ger ist voll.";
    case EROFS:
        return "Der Datentr\344ger ist schreibgesch\374tzt.";
    case EACCES:
    case EPERM:
        return "Zugriff verweigert.";
    case ENOENT:
    case ENOTDIR:
        return NoFolderReason;
    case ENAMETOOLONG:
        return "Der Name ist zu lang.";
    case EFBIG:
        return "Die Datei ist zu gro\337 f\374r den Datentr\344ger.";
    case EIO:
        return "Der Datentr\344ger meldet einen Schreibfehler.";
    case ENOMEM:
        return OutOfMemoryReason;
    default:
        return otherwise;
    }
}
