#include "remote/RemoteState.h"

#include "show/ProjectionController.h"

#include <QFileInfo>

QString RemoteStateName(TRemoteShowState state)
{
    switch (state) {
    case TRemoteShowState::Loaded:
        return QStringLiteral("loaded");
    case TRemoteShowState::Playing:
        return QStringLiteral("playing");
    case TRemoteShowState::Paused:
        return QStringLiteral("paused");
    case TRemoteShowState::Ended:
        return QStringLiteral("ended");
    case TRemoteShowState::EmergencyStopped:
        return QStringLiteral("emergencyStop");
    case TRemoteShowState::Idle:
        break;
    }
    return QStringLiteral("idle");
}

QJsonObject RemoteStateJson(const TRemoteState& state)
{
    return QJsonObject{
        {QStringLiteral("state"), RemoteStateName(state.Show)},
        {QStringLiteral("scenario"), state.Scenario},
        {QStringLiteral("film"), state.Film},
        {QStringLiteral("time"), state.FilmTime},
        {QStringLiteral("length"), state.FilmLength},
        {QStringLiteral("output"), QJsonObject{{QStringLiteral("armed"), state.OutputArmed},
                                               {QStringLiteral("status"), state.OutputStatus}}},
    };
}

TRemoteState RemoteStateOf(const TProjectionController& controller)
{
    const TPlayerPanel& panel = controller.Panel();
    TRemoteState state;
    state.OutputArmed = controller.IsArmed();
    state.OutputStatus = panel.OutputState();
    if (!panel.Visible())
        return state;
    if (panel.StopMode() == sbClose)
        state.Show = TRemoteShowState::Ended;
    else if (panel.PauseEnabled())
        state.Show = TRemoteShowState::Playing;
    else
        state.Show = panel.TimeCurr() > 0 ? TRemoteShowState::Paused : TRemoteShowState::Loaded;
    state.Scenario = panel.Title();
    state.Film = QFileInfo(controller.FilmFileName()).fileName();
    state.FilmTime = panel.TimeCurr() * 86'400.0;
    state.FilmLength = static_cast<double>(controller.FilmDuration()) / kPositionUnitsPerSecond;
    return state;
}
