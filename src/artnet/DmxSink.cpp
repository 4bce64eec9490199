#include "artnet/DmxSink.h"

#include "artnet/ArtNetSocket.h"
#include "core/FileLogMsg.h"

#include <atomic>
#include <stdexcept>

namespace {
std::atomic<uint64_t> s_failures{0}; // orders the failures of every sink
}

uint64_t IDmxSink::FailedSends() const
{
    std::lock_guard guard(m_lock);
    return m_failedSends;
}

QString IDmxSink::LastFailure() const
{
    std::lock_guard guard(m_lock);
    return m_lastFailure;
}

uint64_t IDmxSink::LastFailureOrder() const
{
    std::lock_guard guard(m_lock);
    return m_lastFailureOrder;
}

bool IDmxSink::IsFailing() const
{
    std::lock_guard guard(m_lock);
    return m_failing;
}

void IDmxSink::sendFailed(const QString& prefix, const QString& reason)
{
    {
        std::lock_guard guard(m_lock);
        m_failing = true;
        ++m_failedSends;
        m_lastFailure = reason;
        m_lastFailureOrder = ++s_failures;
    }
    logOnce(m_lastLogged, prefix + reason);
}

void IDmxSink::sendSucceeded()
{
    bool recovered = false;
    {
        std::lock_guard guard(m_lock);
        recovered = m_failing;
        m_failing = false;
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
