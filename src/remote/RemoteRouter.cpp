/*
 * Answers HTTP requests given as plain data. Handle deals with size, the panel page and the key,
 * and only then passes the request to api, which picks the reply by path and method. Commands go
 * through perform to the shared TRemoteActions, and a successful one is answered with the state as
 * read after it. Refusals of every kind are built by error, so they have one shape.
 */
#include "remote/RemoteRouter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

TRemoteHttpReply json(int status, const QJsonObject& object)
{
    return {status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

TRemoteHttpReply error(int status, const char* code, const QString& message)
{
    return json(status, QJsonObject{{QStringLiteral("ok"), false},
                                    {QStringLiteral("error"), QString::fromLatin1(code)},
                                    {QStringLiteral("message"), message}});
}

// Refused commands: an unknown show is not found, everything else conflicts with the state.
int statusOf(const TRemoteResult& result)
{
    if (result.Ok)
        return 200;
    return result.Error == QLatin1String("no-such-show") ? 404 : 409;
}

// Both isCommandPath and api match with this one pattern, so they agree on what a numbered start
// is. Six digits at most keep the number within an int: "/api/shows/12/start" gives 12, while
// seven digits are an unknown path.
const QRegularExpression& startPath()
{
    static const QRegularExpression path(QStringLiteral("^/api/shows/([0-9]{1,6})/start$"));
    return path;
}

bool isCommandPath(const QString& path)
{
    return path == QLatin1String("/api/pause") || path == QLatin1String("/api/resume") ||
           path == QLatin1String("/api/abort") || path == QLatin1String("/api/stop") ||
           path == QLatin1String("/api/shows/start") || startPath().match(path).hasMatch();
}

} // namespace

// The scheme is matched case-sensitively and blanks around the key are dropped: " Bearer  abc "
// gives "abc". A bare "Bearer " loses its blank in the first trim, no longer matches and gives an
// empty key.
QString BearerKey(const QByteArray& authorization)
{
    const QByteArray value = authorization.trimmed();
    if (!value.startsWith("Bearer "))
        return QString();
    return QString::fromUtf8(value.mid(7).trimmed());
}

TRemoteRouter::TRemoteRouter(TRemoteActions& actions, TRemoteKeyCheck& keys, QByteArray panelPage,
                             std::function<void(const QString&)> log)
    : m_actions(actions), m_keys(keys), m_panelPage(std::move(panelPage)), m_log(std::move(log))
{
}

// The order decides the answer. A body of 16384 bytes passes and one more gets 413, before the key
// is looked at. The page and paths outside /api/ never reach the key check, so they do not count
// as tries. An unknown /api/ path with a wrong key gets 401, not 404.
TRemoteHttpReply TRemoteRouter::Handle(const TRemoteHttpRequest& request, int64_t nowMs)
{
    if (request.Body.size() > kRemoteMaxBody)
        return error(413, "body-too-large", QStringLiteral("Za duże zapytanie."));
    if (request.Path == QLatin1String("/") || request.Path == QLatin1String("/index.html")) {
        if (request.Method != "GET")
            return error(405, "method-not-allowed", QStringLiteral("Niedozwolona metoda."));
        return {200, "text/html; charset=utf-8", m_panelPage};
    }
    if (!request.Path.startsWith(QLatin1String("/api/")))
        return error(404, "not-found", QStringLiteral("Nie ma takiej strony."));
    switch (m_keys.Check(request.Address, request.Key, nowMs)) {
    case TRemoteKeyAnswer::Accepted:
        return api(request);
    case TRemoteKeyAnswer::Wrong:
        // Only a wrong key is logged. A limited address adds no line here, and its 429 is returned
        // after the switch.
        m_log(QStringLiteral("Remote HTTP %1: wrong access key").arg(request.Address));
        return error(401, "wrong-key", QStringLiteral("Nieprawidłowy klucz dostępu."));
    case TRemoteKeyAnswer::Limited:
        break;
    }
    return error(429, "too-many-wrong-keys",
                 QStringLiteral("Zbyt wiele błędnych kluczy. Spróbuj za minutę."));
}

TRemoteHttpReply TRemoteRouter::api(const TRemoteHttpRequest& request)
{
    const QString& path = request.Path;
    if (path == QLatin1String("/api/state") || path == QLatin1String("/api/shows")) {
        if (request.Method != "GET")
            return error(405, "method-not-allowed", QStringLiteral("Niedozwolona metoda."));
        return path.endsWith(QLatin1String("state")) ? stateReply() : showsReply();
    }
    // The path is judged before the method: GET on /api/pause is 405, while POST on an unknown
    // path is 404.
    if (!isCommandPath(path))
        return error(404, "not-found", QStringLiteral("Nie ma takiej strony."));
    if (request.Method != "POST")
        return error(405, "method-not-allowed", QStringLiteral("Niedozwolona metoda."));
    QJsonParseError parse;
    // A body of blanks counts as none. Anything else must be a JSON object, even for commands that
    // ignore it, so "[]" sent to /api/pause is refused with 400.
    if (!request.Body.trimmed().isEmpty() &&
        !QJsonDocument::fromJson(request.Body, &parse).isObject())
        return error(400, "malformed-json", QStringLiteral("Nieprawidłowe dane zapytania."));
    if (path == QLatin1String("/api/shows/start"))
        return startByBody(request);
    const QRegularExpressionMatch number = startPath().match(path);
    if (number.hasMatch())
        return perform({TRemoteAction::Start, number.captured(1).toInt(), QString()}, request);
    if (path == QLatin1String("/api/pause"))
        return perform({TRemoteAction::Pause, 0, QString()}, request);
    if (path == QLatin1String("/api/resume"))
        return perform({TRemoteAction::Resume, 0, QString()}, request);
    if (path == QLatin1String("/api/stop"))
        return perform({TRemoteAction::EmergencyStop, 0, QString()}, request);
    // What is left here is /api/abort. A path added to isCommandPath needs its own branch above,
    // or it would abort the show.
    return perform({TRemoteAction::Abort, 0, QString()}, request);
}

// A whole number wins over a caption. For 2.5 toInt() gives 0, which differs, so the caption is
// tried next; 3 equals its toInt() and starts show 3. An empty body reads as an empty object and
// ends in the 400 below.
TRemoteHttpReply TRemoteRouter::startByBody(const TRemoteHttpRequest& request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.Body).object();
    const QJsonValue number = body.value(QStringLiteral("number"));
    const QJsonValue caption = body.value(QStringLiteral("caption"));
    if (number.isDouble() && number.toDouble() == number.toInt())
        return perform({TRemoteAction::Start, number.toInt(), QString()}, request);
    if (caption.isString() && !caption.toString().isEmpty())
        return perform({TRemoteAction::Start, 0, caption.toString()}, request);
    return error(400, "no-show-named",
                 QStringLiteral("Podaj numer (\"number\") albo napis (\"caption\") pokazu."));
}

// The request's address goes along as the source of the command. A refusal keeps the code and
// message of the result, and statusOf turns the code into 404 or 409.
TRemoteHttpReply TRemoteRouter::perform(const TRemoteCommand& command,
                                        const TRemoteHttpRequest& request)
{
    const TRemoteResult result =
        m_actions.Perform(command, {QStringLiteral("HTTP"), request.Address});
    if (!result.Ok)
        return error(statusOf(result), result.Error.toLatin1().constData(), result.Message);
    return stateReply();
}

TRemoteHttpReply TRemoteRouter::stateReply()
{
    return json(
        200, QJsonObject{{QStringLiteral("ok"), true},
                         {QStringLiteral("state"), RemoteStateJson(m_actions.Control().State())}});
}

TRemoteHttpReply TRemoteRouter::showsReply()
{
    QJsonArray shows;
    const QList<TRemoteShowEntry> entries = m_actions.Control().Shows();
    // Numbers are list positions plus one, so the first entry is show 1.
    for (qsizetype i = 0; i < entries.size(); ++i)
        shows.append(QJsonObject{{QStringLiteral("number"), static_cast<int>(i + 1)},
                                 {QStringLiteral("caption"), entries[i].Caption},
                                 {QStringLiteral("hasFile"), !entries[i].FileName.isEmpty()}});
    return json(200, QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("shows"), shows}});
}
