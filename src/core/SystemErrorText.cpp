#include "core/SystemErrorText.h"

#include <cerrno>

QString PolishSystemError(int code)
{
    switch (code) {
    case ENOENT:
        return QStringLiteral("plik nie istnieje");
    case EACCES:
    case EPERM:
        return QStringLiteral("brak dostępu");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("brak miejsca na dysku");
    case EROFS:
        return QStringLiteral("dysk tylko do odczytu");
    case EISDIR:
        return QStringLiteral("to jest folder");
    case ENOTDIR:
        return QStringLiteral("to nie jest folder");
    case EFBIG:
        return QStringLiteral("plik jest za duży");
    case EIO:
        return QStringLiteral("błąd wejścia-wyjścia");
    default:
        return QStringLiteral("błąd systemu nr %1").arg(code);
    }
}

QString CannotSaveText(const QString& shownName, int code)
{
    return QStringLiteral("Nie można zapisać pliku %1: %2").arg(shownName, PolishSystemError(code));
}
