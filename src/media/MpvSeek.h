#pragma once
// Where an exact seek lands, told apart from what libmpv reports on the way. Until the seek
// has landed, time-pos is libmpv's echo of the target (no frame decoded yet) or a frame from
// before the seek: neither is the frame the seek lands on, the first one at or after the
// target (libmpv takes one up to 5 ms before it as at it). The seek has landed at the
// playback-restart that follows libmpv's seek event, which follows the answer to the last seek
// asked for (seeks waiting together land as one); the frame is then read as the position libmpv
// stands at, since time-pos need not change.

class TMpvSeek
{
public:
    enum TStage
    {
        sk_Settled,  // no seek on its way: time-pos is the frame shown
        sk_Asked,    // a seek asked for and not answered, or another one waiting
        sk_Answered, // the last one answered; libmpv has not started it
        sk_Seeking,  // started, no frame there yet
        sk_Landing,  // restarted; its position asked for
    };
    enum TEvent
    {
        se_Asked,         // a seek asked for
        se_Answered,      // libmpv answered the last one waiting
        se_Refused,       // ...with an error
        se_Started,       // libmpv's seek event
        se_Restarted,     // playback-restart
        se_PositionKnown, // the position asked for at the restart came
        se_Reset,         // the film was closed or another one opened
    };
    enum TAnswer
    {
        sa_None,
        sa_AskPosition,    // ask where the film stands
        sa_ReportPosition, // the position that came is the landing frame's
    };

    TAnswer On(TEvent event);

    TStage Stage() const { return m_stage; }
    bool Settled() const { return m_stage == sk_Settled; }

private:
    TStage m_stage = sk_Settled;
};
