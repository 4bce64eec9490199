/*
 * Turns each polled output state into a status line and, for a failure not told yet, a notice.
 * Update is the only method with memory: the last armed flag and the raw reasons already told.
 * SendFailureText rewrites known English fragments inside a reason and leaves the rest, such as an
 * address, as it was.
 */
#include "show/DmxOutputWatch.h"

#include <array>
#include <utility>

namespace {

// The system's words for the failures a send meets, and ours.
const std::array<std::pair<const char*, const char*>, 10> kReasons = {{
    {"Network is unreachable",
     QT_TRANSLATE_NOOP("TDmxOutputWatch", "sieć jest nieosiągalna (brak trasy do adresu)")},
    {"No route to host", QT_TRANSLATE_NOOP("TDmxOutputWatch", "brak trasy do odbiorcy")},
    {"Permission denied",
     QT_TRANSLATE_NOOP("TDmxOutputWatch", "brak uprawnień (adres rozgłoszeniowy?)")},
    {"Operation not permitted",
     QT_TRANSLATE_NOOP("TDmxOutputWatch", "operacja niedozwolona (zapora sieciowa?)")},
    {"Cannot assign requested address",
     QT_TRANSLATE_NOOP("TDmxOutputWatch", "adres lokalny jest niedostępny")},
    {"Network is down", QT_TRANSLATE_NOOP("TDmxOutputWatch", "sieć jest wyłączona")},
    {"No buffer space available",
     QT_TRANSLATE_NOOP("TDmxOutputWatch", "brak miejsca w buforach sieci")},
    {"Invalid argument", QT_TRANSLATE_NOOP("TDmxOutputWatch", "nieprawidłowy adres")},
    {"UDP port not open", QT_TRANSLATE_NOOP("TDmxOutputWatch", "port UDP nie jest otwarty")},
    {"Name or service not known",
     QT_TRANSLATE_NOOP("TDmxOutputWatch", "nie znaleziono adresu o tej nazwie")},
}};

} // namespace

// Works by replacement within the text: by default "send to X: Network is down" becomes "wysyłanie
// do X: sieć jest wyłączona". Words missing from kReasons stay in English.
QString SendFailureText(const QString& reason)
{
    QString text = reason;
    text.replace(QLatin1String("send to "), TDmxOutputWatch::tr("wysyłanie do "));
    text.replace(QLatin1String("cannot resolve "), TDmxOutputWatch::tr("nie można odnaleźć "));
    // QT_TRANSLATE_NOOP only marks the table's texts for translation, so the lookup has to happen
    // here.
    for (const auto& [english, polish] : kReasons)
        text.replace(QLatin1String(english), TDmxOutputWatch::tr(polish), Qt::CaseInsensitive);
    return text;
}

TDmxOutputReport TDmxOutputWatch::Update(const TDmxOutputState& state)
{
    if (state.Armed != m_armed) {
        m_armed = state.Armed;
        m_noticed.clear(); // a show begins or ends: its failures are told anew
    }
    TDmxOutputReport report;
    // Tested before Failing: with the output off, a failure is neither shown nor remembered, and
    // can still raise its notice once the output is on.
    if (!state.Enabled) {
        report.Status = tr("Wyjście DMX wyłączone w opcjach");
        return report;
    }
    if (!state.Failing) {
        report.Status = tr("DMX wysyłany");
        return report;
    }
    const QString reason = SendFailureText(state.Reason);
    report.Status = tr("DMX nie jest wysyłany: %1").arg(reason);
    // The raw reason is compared, so a change of language does not repeat a notice. A success in
    // between does not clear the list: the same reason stays quiet until Armed changes.
    if (!m_noticed.contains(state.Reason)) {
        m_noticed << state.Reason;
        report.NoticeText = tr("Efekty nie dostają danych DMX: %1. Pokaz trwa bez efektów, dopóki "
                               "wysyłanie się nie powiedzie.")
                                .arg(reason);
    }
    return report;
}
