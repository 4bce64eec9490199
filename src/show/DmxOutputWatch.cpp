#include "show/DmxOutputWatch.h"

#include <array>
#include <utility>

namespace {

// The system's words for the failures a send meets, and ours.
const std::array<std::pair<const char*, const char*>, 10> kReasons = {{
    {"Network is unreachable", "sieć jest nieosiągalna (brak trasy do adresu)"},
    {"No route to host", "brak trasy do odbiorcy"},
    {"Permission denied", "brak uprawnień (adres rozgłoszeniowy?)"},
    {"Operation not permitted", "operacja niedozwolona (zapora sieciowa?)"},
    {"Cannot assign requested address", "adres lokalny jest niedostępny"},
    {"Network is down", "sieć jest wyłączona"},
    {"No buffer space available", "brak miejsca w buforach sieci"},
    {"Invalid argument", "nieprawidłowy adres"},
    {"UDP port not open", "port UDP nie jest otwarty"},
    {"Name or service not known", "nie znaleziono adresu o tej nazwie"},
}};

} // namespace

QString PolishSendFailure(const QString& reason)
{
    QString text = reason;
    text.replace(QLatin1String("send to "), QStringLiteral("wysyłanie do "));
    text.replace(QLatin1String("cannot resolve "), QStringLiteral("nie można odnaleźć "));
    for (const auto& [english, polish] : kReasons)
        text.replace(QLatin1String(english), QString::fromUtf8(polish), Qt::CaseInsensitive);
    return text;
}

TDmxOutputReport TDmxOutputWatch::Update(const TDmxOutputState& state)
{
    if (state.Armed != m_armed) {
        m_armed = state.Armed;
        m_noticed.clear(); // a show begins or ends: its failures are told anew
    }
    TDmxOutputReport report;
    if (!state.Enabled) {
        report.Status = QStringLiteral("Wyjście DMX wyłączone w opcjach");
        return report;
    }
    if (!state.Failing) {
        report.Status = QStringLiteral("DMX wysyłany");
        return report;
    }
    const QString reason = PolishSendFailure(state.Reason);
    report.Status = QStringLiteral("DMX nie jest wysyłany: ") + reason;
    if (!m_noticed.contains(state.Reason)) {
        m_noticed << state.Reason;
        report.NoticeText =
            QStringLiteral("Efekty nie dostają danych DMX: %1. Pokaz trwa bez efektów, dopóki "
                           "wysyłanie się nie powiedzie.")
                .arg(reason);
    }
    return report;
}
