#include "core/SystemErrorText.h"

#include <QCoreApplication>
#include <cerrno>

QString PolishSystemError(int code)
{
    switch (code) {
    case ENOENT:
        return QCoreApplication::translate("SystemErrorText", "plik nie istnieje");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("SystemErrorText", "brak dostępu");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("SystemErrorText", "brak miejsca na dysku");
    case EROFS:
        return QCoreApplication::translate("SystemErrorText", "dysk tylko do odczytu");
    case EISDIR:
        return QCoreApplication::translate("SystemErrorText", "to jest folder");
    case ENOTDIR:
        return QCoreApplication::translate("SystemErrorText", "to nie jest folder");
    case EFBIG:
        return QCoreApplication::translate("SystemErrorText", "plik jest za duży");
    case EIO:
        return QCoreApplication::translate("SystemErrorText", "błąd wejścia-wyjścia");
    default:
        return QCoreApplication::translate("SystemErrorText", "błąd systemu nr %1").arg(code);
    }
}

QString CannotSaveText(const QString& shownName, int code)
{
    return QCoreApplication::translate("SystemErrorText", "Nie można zapisać pliku %1: %2")
        .arg(shownName, PolishSystemError(code));
}
