#include "app/RemoteWiring.h"

#include "core/Messages.h"
#include "screen/gui/WorkScreen.h"

QList<TRemoteShowEntry> RemoteShowsOf(const std::vector<TScreenElement>& elements)
{
    QList<TRemoteShowEntry> shows;
    for (const TScreenElement& element : elements)
        if (element.Kind == TScreenElementKind::Button && element.Action == 0)
            shows.append({element.Caption, element.FileName});
    return shows;
}

TRemoteWiring::TRemoteWiring(TProjectionController& controller, TShowStarter& starter,
                             TWorkScreen& screen,
                             std::function<void(const QString& cause)> emergencyStop,
                             std::function<bool()> emergencyStopped,
                             std::function<void(const QString&)> log)
    : m_control(
          controller, starter, [&screen] { return RemoteShowsOf(screen.Elements()); },
          std::move(emergencyStop), std::move(emergencyStopped)),
      m_service(m_control, std::move(log))
{
}

void TRemoteWiring::Apply(TMemRegistry& store)
{
    const TRemoteSettings settings = ReadRemoteSettings(store);
    if (!settings.Enabled) {
        m_service.Stop();
        return;
    }
    QString error;
    if (!m_service.Start(settings, &error))
        ShowNotice(tr("Zdalne sterowanie"),
                   tr("Nie można uruchomić zdalnego sterowania: ") + error);
}
