#pragma once
// The HTTP JSON API as plain requests and replies, without a network:
//
//   GET  /                       the web panel (no key: it asks for one)
//   GET  /api/state              the state
//   GET  /api/shows              the work screen's buttons as numbered shows
//   POST /api/shows/N/start      opens and starts show N (1 for the first)
//   POST /api/shows/start        the same by {"number": N} or {"caption": "..."}
//   POST /api/pause | /api/resume | /api/abort
//   POST /api/stop               the emergency stop (F12's), whatever the state
//
// Every /api/ request carries the key as "Authorization: Bearer KEY"; a wrong one is answered
// 401, and 429 once its address has tried too many. A body, where one is sent, is a JSON
// object of at most 16 kB (413 beyond). Answers are JSON objects: "ok" and either "state" or
// "error" (a code) with "message" (Polish).

#include "remote/RemoteAccessKey.h"
#include "remote/RemoteControl.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

inline constexpr qsizetype kRemoteMaxBody = 16 * 1024;

struct TRemoteHttpRequest
{
    QByteArray Method; // "GET", "POST"...
    QString Path;
    QByteArray Body;
    QString Key; // from the Authorization header, empty when there was none
    QString Address;
};

struct TRemoteHttpReply
{
    int Status = 200;
    QByteArray ContentType = "application/json";
    QByteArray Body;
};

class TRemoteRouter
{
public:
    // The panel's page is handed in; the router never reads files.
    TRemoteRouter(TRemoteActions& actions, TRemoteKeyCheck& keys, QByteArray panelPage,
                  std::function<void(const QString&)> log);

    TRemoteHttpReply Handle(const TRemoteHttpRequest& request, int64_t nowMs);

private:
    TRemoteHttpReply api(const TRemoteHttpRequest& request);
    TRemoteHttpReply perform(const TRemoteCommand& command, const TRemoteHttpRequest& request);
    TRemoteHttpReply startByBody(const TRemoteHttpRequest& request);
    TRemoteHttpReply stateReply();
    TRemoteHttpReply showsReply();

    TRemoteActions& m_actions;
    TRemoteKeyCheck& m_keys;
    QByteArray m_panelPage;
    std::function<void(const QString&)> m_log;
};

// The key of an "Authorization: Bearer KEY" header's value, empty for anything else.
QString BearerKey(const QByteArray& authorization);
