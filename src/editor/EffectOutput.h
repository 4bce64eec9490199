#pragma once
// The editor's live effect control ("Włącz sterowanie efektami") over the show output that
// the Art-Net engine offers. Arming always starts from a disarmed, reset output; with live
// control on it hands over the unmuted tracks' sections and the film time the preview stands
// at, and only then switches the output on, so that re-arming while the film plays never
// sends the values of film time 0 in between.

#include "show/ShowOutput.h"

class TEffectOutput
{
public:
    // Without an output (no engine) every call does nothing.
    explicit TEffectOutput(IShowOutput* output) : m_output(output) {}

    void SetEffectRun(bool on) { m_effectRun = on; }
    bool EffectRun() const { return m_effectRun; }
    bool Armed() const { return m_armed; }

    // ArmEffectOutput: off and reset; then, with live control on, the output list of the
    // tracks, the film time, and on.
    void Arm(const TTimeLinePanelDataList& tracks, int64_t filmTime);
    // The preview stopped playing: zeros from here on, the list stays for the next start.
    void SwitchOff();
    // The editor closes: off and reset, so that neither the devices keep the editor's values
    // nor the engine keeps its list.
    void Release();
    void SetFilmTime(int64_t filmTime);

private:
    IShowOutput* m_output;
    bool m_effectRun = false;
    bool m_armed = false;
};
