#include "remote/RemoteEvents.h"

#include <QJsonDocument>
#include <QJsonObject>

std::optional<QByteArray> TRemoteEvents::Tick(const TRemoteState& state, int64_t nowMs)
{
    bool send = !m_sent;
    if (m_sent) {
        TRemoteState sameTime = state;
        sameTime.FilmTime = m_sent->FilmTime;
        // A playing film's time changes with every frame: the interval paces it.
        const bool timeMoved =
            state.FilmTime != m_sent->FilmTime &&
            (state.Show != TRemoteShowState::Playing || nowMs - m_sentAt >= kPlayingIntervalMs);
        send = !(sameTime == *m_sent) || timeMoved;
    }
    if (!send)
        return std::nullopt;
    m_sent = state;
    m_sentAt = nowMs;
    return Message(state);
}

QByteArray TRemoteEvents::Message(const TRemoteState& state)
{
    QJsonObject message = RemoteStateJson(state);
    message.insert(QStringLiteral("type"), QStringLiteral("state"));
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}
