#include "artnet/DmxSink.h"

#include "artnet/ArtNetSocket.h"
#include "core/FileLogMsg.h"

#include <atomic>
#include <stdexcept>

namespace {
std::atomic<uint64_t> s_failures{0}; // orders the failures of every sink
}

IDmxSink::TFailures IDmxSink::Failures() const
{
    std::lock_guard guard(m_lock);
    return m_failures;
}

void IDmxSink::sendFailed(const QString& prefix, const QString& reason)
{
    {
        std::lock_guard guard(m_lock);
        m_failures.Now = true;
        ++m_failures.Count;
        m_failures.Last = reason;
        m_failures.Order = ++s_failures;
    }
    logOnce(m_lastLogged, prefix + reason);
}

void IDmxSink::sendSucceeded()
{
    bool recovered = false;
    {
        std::lock_guard guard(m_lock);
        recovered = m_failures.Now;
        m_failures.Now = false;
    }
    if (recovered && m_link.Log)
        m_link.Log->Log(DmxProtocolText(Protocol()) + QStringLiteral(" output sending again"));
    m_lastLogged.clear();
}

// The same failure in every cycle is written once, not a line per interval until the 2000
// lines of the log hold nothing else; it is written again once the operation has succeeded
// in between.
void IDmxSink::logOnce(QString& last, const QString& text)
{
    if (text == last)
        return;
    last = text;
    if (m_link.Log)
        m_link.Log->Log(text);
}

IArtNetSocket& IDmxSink::socket() const
{
    if (!m_link.Socket)
        throw std::runtime_error("UDP port not open");
    return *m_link.Socket;
}
