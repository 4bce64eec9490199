#pragma once
// How far one film has got on libmpv, from the loadfile to its end: one stage, moved only by
// On(), which says what the player is to do about each event.
//
// libmpv answers a loadfile before it stops the film playing and starts the new one: the file
// events that come before the answer, and until the new file starts, are the earlier film's
// and move nothing. The film counts as open once every value asked at file-loaded is in.

class TMpvOpening
{
public:
    enum TStage
    {
        os_Closed,  // no film, or the last one failed
        os_Asked,   // loadfile sent, not answered yet
        os_Taken,   // answered; the earlier film may still be ending
        os_Started, // this film started: its events are its own
        os_Probing, // loaded; the values asked are coming
        os_Open,    // reported open
        os_Ended,   // its end of stream reported
    };
    enum TEvent
    {
        oe_LoadAsked,   // a loadfile sent (any film before is closed)
        oe_LoadTaken,   // libmpv answered this opening's loadfile
        oe_LoadRefused, // ...with an error
        oe_FileStarted, // start-file
        oe_FileLoaded,  // file-loaded
        oe_FileFailed,  // end-file with an error
        oe_ValueKnown,  // one of the values asked at file-loaded came (or its error)
        oe_EndReached,  // end of stream
        oe_Rewound,     // run again from the end, or stopped
        oe_Closed,      // the player closed the film
    };
    enum TAnswer
    {
        oa_None,
        oa_AskValues,     // ask the kValuesAsked values
        oa_ReportOpened,  // the film is open
        oa_ReportFailure, // it cannot be played
        oa_ReportEnd,     // the end of stream, once per film
    };

    // Duration, frame count, frame rate and the decoder in use.
    static constexpr int kValuesAsked = 4;

    TAnswer On(TEvent event);

    TStage Stage() const { return m_stage; }
    // From the loadfile until the film is reported open or failed.
    bool Loading() const { return m_stage >= os_Asked && m_stage <= os_Probing; }

private:
    TStage m_stage = os_Closed;
    int m_valuesAwaited = 0;
};
