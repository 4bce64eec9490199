#include "media/MpvRequests.h"

#include "media/MpvApi.h"

TMpvRequests::TMpvRequests(const TMpvApi& api, mpv_handle* mpv, TDone done)
    : m_api(api), m_mpv(mpv), m_done(std::move(done))
{
}

void TMpvRequests::Command(uint64_t tag, std::vector<QByteArray> arguments, TWaiting waiting)
{
    TRequest request;
    request.Tag = tag;
    request.Kind = rk_Command;
    request.Words = std::move(arguments);
    push(std::move(request), waiting);
}

void TMpvRequests::SetFlag(uint64_t tag, const char* name, bool value, TWaiting waiting)
{
    TRequest request;
    request.Tag = tag;
    request.Kind = rk_Flag;
    request.Words = {QByteArray(name)};
    request.Flag = value;
    push(std::move(request), waiting);
}

void TMpvRequests::SetString(uint64_t tag, const char* name, QByteArray value)
{
    TRequest request;
    request.Tag = tag;
    request.Kind = rk_String;
    request.Words = {QByteArray(name), std::move(value)};
    push(std::move(request), wt_Keep);
}

bool TMpvRequests::Replied(uint64_t tag, int error)
{
    if (!m_out || m_queue.front().Tag != tag)
        return false;
    m_queue.pop_front();
    m_out = false;
    if (m_done)
        m_done(tag, error);
    sendNext();
    return true;
}

bool TMpvRequests::Pending(uint64_t tag) const
{
    for (const TRequest& request : m_queue)
        if (request.Tag == tag)
            return true;
    return false;
}

void TMpvRequests::push(TRequest request, TWaiting waiting)
{
    const size_t waitingCount = m_queue.size() - (m_out ? 1 : 0);
    if (waiting == wt_Supersede && waitingCount > 0 && m_queue.back().Tag == request.Tag) {
        m_queue.back() = std::move(request);
        return;
    }
    m_queue.push_back(std::move(request));
    sendNext();
}

void TMpvRequests::sendNext()
{
    if (m_sending) // a done callback made a request while one was being sent: the loop sends it
        return;
    m_sending = true;
    while (!m_out && !m_queue.empty()) {
        const int error = send(m_queue.front());
        if (error >= 0) {
            m_out = true;
            break;
        }
        // Refused outright: no reply will come for it.
        const uint64_t tag = m_queue.front().Tag;
        m_queue.pop_front();
        if (m_done)
            m_done(tag, error);
    }
    m_sending = false;
}

int TMpvRequests::send(const TRequest& request) const
{
    // libmpv copies what it is given before these return.
    switch (request.Kind) {
    case rk_Command: {
        std::vector<const char*> words;
        words.reserve(request.Words.size() + 1);
        for (const QByteArray& word : request.Words)
            words.push_back(word.constData());
        words.push_back(nullptr);
        return m_api.command_async(m_mpv, request.Tag, words.data());
    }
    case rk_Flag: {
        int flag = request.Flag ? 1 : 0;
        return m_api.set_property_async(m_mpv, request.Tag, request.Words[0].constData(),
                                        MPV_FORMAT_FLAG, &flag);
    }
    case rk_String: {
        const char* text = request.Words[1].constData();
        return m_api.set_property_async(m_mpv, request.Tag, request.Words[0].constData(),
                                        MPV_FORMAT_STRING, &text);
    }
    }
    return MPV_ERROR_INVALID_PARAMETER;
}
