#pragma once
// Commands and property writes for one libmpv handle, sent without waiting for the core. The
// film is rendered on the thread that makes them, and libmpv's core may itself be waiting for
// that thread to render a frame: a call that waits for the core would then stall both.
//
// libmpv promises no order among asynchronous requests, so one is out at a time and the next
// goes when libmpv has replied to it: requests take effect in the order they were made.
// Each request carries a tag of the caller's; its outcome comes back once, through the done
// callback, with libmpv's reply or with the error of a request libmpv would not take (then
// possibly inside the call that made it).

#include <QByteArray>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

struct mpv_handle;
struct TMpvApi;

class TMpvRequests
{
public:
    using TDone = std::function<void(uint64_t tag, int error)>;

    // Whether a request still waiting its turn is replaced by a later one with the same tag
    // (a seek or a pause whose effect a later one overrides) or each is sent.
    enum TWaiting
    {
        wt_Keep,
        wt_Supersede,
    };

    TMpvRequests(const TMpvApi& api, mpv_handle* mpv, TDone done);

    void Command(uint64_t tag, std::vector<QByteArray> arguments, TWaiting waiting = wt_Keep);
    void SetFlag(uint64_t tag, const char* name, bool value, TWaiting waiting = wt_Keep);
    void SetString(uint64_t tag, const char* name, QByteArray value);

    // A command or set-property reply from the handle's events; true when it answered ours.
    bool Replied(uint64_t tag, int error);

    // Made but not yet answered, the one out included.
    size_t Pending() const { return m_queue.size(); }
    // Whether one with this tag is among those.
    bool Pending(uint64_t tag) const;

private:
    enum TKind
    {
        rk_Command,
        rk_Flag,
        rk_String,
    };
    struct TRequest
    {
        uint64_t Tag = 0;
        TKind Kind = rk_Command;
        std::vector<QByteArray> Words; // a command's words, or a property's name (and value)
        bool Flag = false;
    };

    void push(TRequest request, TWaiting waiting);
    void sendNext();
    int send(const TRequest& request) const;

    const TMpvApi& m_api;
    mpv_handle* m_mpv;
    TDone m_done;
    std::deque<TRequest> m_queue; // the one out (when m_out) first
    bool m_out = false;
    bool m_sending = false;
};
