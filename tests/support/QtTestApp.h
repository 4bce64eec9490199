#pragma once
// Helpers shared by the widget tests. Their main (QtTestMain.cpp) creates the process-wide
// QApplication, themed as the program is, inside the temporary home of support/TempHome.h.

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
