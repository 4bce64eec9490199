/*
 * Turns one received datagram into a decision, and the current state into reply datagrams, with no
 * socket and nothing kept between calls. DecideOsc has liblo parse the bytes and hands the
 * address, type string and arguments to decide, which matches them against the fixed commands. The
 * two reply builders share serialised. ParseOscAllowList reads the list of senders that is
 * consulted before a datagram gets as far as DecideOsc.
 */
#include "remote/RemoteOsc.h"

#include <QRegularExpression>
#include <lo/lo.h>
#include <memory>

namespace {

struct TMessageFree
{
    void operator()(lo_message message) const { lo_message_free(message); }
};
using TMessage = std::unique_ptr<std::remove_pointer_t<lo_message>, TMessageFree>;

TOscDecision dropped(const QString& cause)
{
    return {std::nullopt, cause};
}

// Given no target, liblo allocates the buffer with malloc, so the bytes are copied into the
// QByteArray and the buffer is released with free.
QByteArray serialised(const char* path, lo_message message)
{
    size_t size = 0;
    void* bytes = lo_message_serialise(message, path, nullptr, &size);
    const QByteArray datagram(static_cast<const char*>(bytes), static_cast<qsizetype>(size));
    free(bytes);
    return datagram;
}

// Addresses are compared whole, so OSC wildcard patterns match nothing. The types are checked
// before argv is read, since a message without arguments has no argv[0]. A start by caption
// carries number 0, a start by number an empty caption.
TOscDecision decide(const QByteArray& path, const QByteArray& types, lo_arg** argv)
{
    if (path == "/kinetra/show/start") {
        if (types == "i")
            return {TRemoteCommand{TRemoteAction::Start, argv[0]->i, QString()}, QString()};
        if (types == "s")
            return {TRemoteCommand{TRemoteAction::Start, 0, QString::fromUtf8(&argv[0]->s)},
                    QString()};
        return dropped(QStringLiteral("wrong types for /kinetra/show/start: ,") +
                       QString::fromLatin1(types));
    }
    // Without arguments; the state is only asked for.
    static const std::pair<const char*, std::optional<TRemoteAction>> plain[] = {
        {"/kinetra/pause", TRemoteAction::Pause}, {"/kinetra/resume", TRemoteAction::Resume},
        {"/kinetra/abort", TRemoteAction::Abort}, {"/kinetra/stop", TRemoteAction::EmergencyStop},
        {"/kinetra/state", std::nullopt},
    };
    for (const auto& [name, action] : plain) {
        if (path != name)
            continue;
        if (!types.isEmpty())
            return dropped(QStringLiteral("wrong types for %1: ,%2")
                               .arg(QString::fromLatin1(name), QString::fromLatin1(types)));
        // An entry without an action is the query: accepted with no command, so only the replies
        // follow.
        if (!action)
            return {std::nullopt, QString(), true};
        return {TRemoteCommand{*action, 0, QString()}, QString()};
    }
    return dropped(QStringLiteral("unknown address ") + QString::fromUtf8(path.left(64)));
}

} // namespace

TOscDecision DecideOsc(const QByteArray& datagram)
{
    if (datagram.startsWith("#bundle"))
        return dropped(QStringLiteral("bundle"));
    QByteArray bytes = datagram; // liblo reads from writable memory
    int result = 0;
    // The arguments belong to the message, so it must live until decide returns; the caption is
    // copied out by then.
    const TMessage message(lo_message_deserialise(bytes.data(), size_t(bytes.size()), &result));
    if (!message)
        return dropped(QStringLiteral("not an OSC message"));
    const char* types = lo_message_get_types(message.get());
    return decide(QByteArray(bytes.constData()), QByteArray(types ? types : ""),
                  lo_message_get_argv(message.get()));
}

QByteArray OscStateMessage(const TRemoteState& state)
{
    const TMessage message(lo_message_new());
    lo_message_add_string(message.get(), RemoteStateName(state.Show).toUtf8().constData());
    return serialised("/kinetra/state", message.get());
}

QByteArray OscTimeMessage(const TRemoteState& state)
{
    const TMessage message(lo_message_new());
    lo_message_add_float(message.get(), static_cast<float>(state.FilmTime));
    return serialised("/kinetra/time", message.get());
}

// An empty text gives an empty list, not nullopt: it is valid and allows no sender.
std::optional<QList<QHostAddress>> ParseOscAllowList(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    // Four decimal parts from 0 to 255 without leading zeros: 10 passes, 256 and 010 do not.
    // QHostAddress alone would also take IPv6.
    static const QRegularExpression dotted(
        QStringLiteral("^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|"
                       "1[0-9][0-9]|[1-9]?[0-9])){3}$"));
    QList<QHostAddress> addresses;
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts)) {
        if (!dotted.match(part).hasMatch())
            return std::nullopt;
        addresses.append(QHostAddress(part));
    }
    return addresses;
}
