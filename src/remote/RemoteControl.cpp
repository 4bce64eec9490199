#include "remote/RemoteControl.h"

#include "show/EmergencyStop.h"

namespace {

TRemoteResult done()
{
    return {true, QString(), QString()};
}

TRemoteResult refused(const char* error, const QString& message)
{
    return {false, QString::fromLatin1(error), message};
}

QString describe(const TRemoteCommand& command)
{
    switch (command.Action) {
    case TRemoteAction::Start:
        return command.Number > 0 ? QStringLiteral("start %1").arg(command.Number)
                                  : QStringLiteral("start \"%1\"").arg(command.Caption);
    case TRemoteAction::Pause:
        return QStringLiteral("pause");
    case TRemoteAction::Resume:
        return QStringLiteral("resume");
    case TRemoteAction::EmergencyStop:
        return QStringLiteral("emergency stop");
    case TRemoteAction::Abort:
        break;
    }
    return QStringLiteral("abort");
}

} // namespace

TRemoteResult RemoteStartResult(TShowStartAnswer answer)
{
    switch (answer) {
    case TShowStartAnswer::Started:
    case TShowStartAnswer::Posted:
        return done();
    case TShowStartAnswer::OutputArmed:
        return refused("output-armed", QStringLiteral("Trwa inny pokaz."));
    case TShowStartAnswer::ModalWindowOpen:
        return refused("modal-window-open", QStringLiteral("W programie jest otwarte okno."));
    case TShowStartAnswer::MainWindowDisabled:
        return refused("main-window-disabled", QStringLiteral("Okno odtwarzacza jest otwarte."));
    case TShowStartAnswer::ScreenEditing:
        return refused("screen-editing", QStringLiteral("Trwa edycja ekranu."));
    case TShowStartAnswer::NoFile:
        return refused("no-file", QStringLiteral("Przycisk nie ma przypisanego pliku."));
    case TShowStartAnswer::EmergencyStopped:
        return refused("emergency-stopped",
                       QStringLiteral("Po zatrzymaniu awaryjnym pokaz uruchamia operator."));
    case TShowStartAnswer::Failed:
        break;
    }
    return refused("failed", QStringLiteral("Nie udało się otworzyć pokazu."));
}

TRemoteActions::TRemoteActions(IRemoteControl& control, std::function<void(const QString&)> log)
    : m_control(control), m_log(std::move(log))
{
}

TRemoteResult TRemoteActions::Perform(const TRemoteCommand& command, const TRemoteOrigin& origin)
{
    const TRemoteResult result = perform(command, origin);
    m_log(QStringLiteral("Remote %1 %2: %3: %4")
              .arg(origin.Interface, origin.Address, describe(command),
                   result.Ok ? QStringLiteral("done") : result.Error));
    return result;
}

TRemoteResult TRemoteActions::perform(const TRemoteCommand& command, const TRemoteOrigin& origin)
{
    const TRemoteShowState state = m_control.State().Show;
    switch (command.Action) {
    case TRemoteAction::EmergencyStop:
        // Never refused: with no show open it still sends the output to rest.
        m_control.EmergencyStop(EmergencyRemoteCause(origin.Interface, origin.Address));
        return done();
    case TRemoteAction::Start:
        return start(command);
    case TRemoteAction::Pause:
        if (state != TRemoteShowState::Playing)
            return refused("not-playing", QStringLiteral("Film nie jest odtwarzany."));
        m_control.Pause();
        return done();
    case TRemoteAction::Resume:
        if (state != TRemoteShowState::Paused && state != TRemoteShowState::Loaded)
            return refused("not-paused", QStringLiteral("Film nie czeka na start."));
        m_control.Resume();
        return done();
    case TRemoteAction::Abort:
        break;
    }
    if (state == TRemoteShowState::Idle || state == TRemoteShowState::EmergencyStopped)
        return refused("no-show", QStringLiteral("Żaden pokaz nie jest otwarty."));
    m_control.Abort();
    return done();
}

TRemoteResult TRemoteActions::start(const TRemoteCommand& command)
{
    const QList<TRemoteShowEntry> shows = m_control.Shows();
    qsizetype index = command.Number - 1;
    if (command.Number <= 0) {
        index = -1;
        for (qsizetype i = 0; !command.Caption.isEmpty() && i < shows.size() && index < 0; ++i)
            if (shows[i].Caption.compare(command.Caption, Qt::CaseInsensitive) == 0)
                index = i;
    }
    if (index < 0 || index >= shows.size())
        return refused("no-such-show", QStringLiteral("Nie ma takiego pokazu."));
    return RemoteStartResult(m_control.StartShow(shows[index].FileName));
}
