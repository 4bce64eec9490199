/*
 * Builds the player window's chase texts from one status snapshot. Each field is worked out
 * separately: the source and state through the two helpers, the timecode and offset in place, with
 * a placeholder when the optional is empty. No state is kept, so equal statuses read in the same
 * language give equal texts.
 */
#include "show/ChaseStatusTexts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Forms not listed come back unchanged. "ltc-file:/media/kino.wav" gives "LTC: kino.wav", while
// "ltc:mic" keeps all that follows the prefix: "LTC: mic".
QString sourceText(const QString& source)
{
    const QString file = QStringLiteral("ltc-file:");
    if (source.startsWith(file))
        return QStringLiteral("LTC: ") + QFileInfo(source.mid(file.size())).fileName();
    if (source == QLatin1String("artnet"))
        return QStringLiteral("Art-Net");
    if (source == QLatin1String("ltc"))
        return QCoreApplication::translate("ChaseStatusTexts", "LTC: domyślne źródło dźwięku");
    if (source.startsWith(QLatin1String("ltc:")))
        return QStringLiteral("LTC: ") + source.mid(4);
    return source;
}

QString stateText(TChaseState state)
{
    switch (state) {
    case TChaseState::Waiting:
        return QCoreApplication::translate("ChaseStatusTexts", "Czeka na timecode");
    case TChaseState::Locked:
        return QCoreApplication::translate("ChaseStatusTexts", "Zsynchronizowany");
    case TChaseState::Freewheel:
        return QCoreApplication::translate("ChaseStatusTexts", "Brak timecode: film gra dalej");
    case TChaseState::Paused:
        return QCoreApplication::translate("ChaseStatusTexts", "Timecode zatrzymany: pauza");
    case TChaseState::OutOfSpan:
        return QCoreApplication::translate("ChaseStatusTexts", "Timecode poza filmem");
    }
    // Reached by a value that matches no case; without a default label a compiler can warn of an
    // enumerator left out.
    return {};
}

} // namespace

TChaseStatusTexts ChaseStatusTexts(const TShowChaseStatus& status)
{
    TChaseStatusTexts texts;
    texts.Source = sourceText(status.Source);
    texts.Timecode =
        status.Timecode ? FormatTimecode(*status.Timecode) : QStringLiteral("--:--:--:--");
    texts.State = stateText(status.State);
    // Number formatting writes a minus but no plus, so the plus is added here: 20 gives "+20 ms",
    // -20 gives "-20 ms", 0 gives "0 ms".
    texts.Offset = status.Offset ? QStringLiteral("%1%2 ms")
                                       .arg(*status.Offset > 0 ? QStringLiteral("+") : QString())
                                       .arg(*status.Offset)
                                 : QStringLiteral("-");
    return texts;
}
