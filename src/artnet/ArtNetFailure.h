#pragma once
// The message of the exception being handled, for the engine's log lines.

#include <QString>
#include <exception>

inline QString CurrentFailureText()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}
