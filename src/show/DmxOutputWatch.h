#pragma once
// Whether the effects get their data, for the operator: the player window's line about the
// output, and a notice the first time sends fail in a show (or while no show runs, when the
// zeros of the keep-alive fail), once for each distinct reason. The reason is told in the
// interface's language.
// Fed with the engine's state every few hundred milliseconds on the main thread.

#include "artnet/ArtNetThread.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

struct TDmxOutputReport
{
    QString Status;                    // for the player window
    std::optional<QString> NoticeText; // titled TDmxOutputWatch::NoticeTitle()
};

class TDmxOutputWatch
{
    Q_DECLARE_TR_FUNCTIONS(TDmxOutputWatch)

public:
    // The notice's title.
    static QString NoticeTitle() { return tr("Brak sygnału DMX"); }
    TDmxOutputReport Update(const TDmxOutputState& state);

private:
    bool m_armed = false;
    QStringList m_noticed; // the reasons told in this show (or this time without one)
};

// A send failure as the system words it ("send to 10.0.0.9:6454: Network is unreachable"),
// in the interface's language (Polish by default).
QString SendFailureText(const QString& reason);
