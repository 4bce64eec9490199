#pragma once
// Helpers shared by the widget tests: the process-wide QApplication lives in a test
// environment whose XDG folders point into a temporary directory.

#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>

// Readable values in the failure messages of GoogleTest.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The temporary root holding this run's XDG folders.
QString TestRoot();

// Runs action on the modal dialog that opens next (event driven, no sleeping): the action
// gets the active modal widget once it is shown.
void WhenModalShown(std::function<void(QWidget*)> action);
