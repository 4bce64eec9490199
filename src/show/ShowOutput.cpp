#include "show/ShowOutput.h"

void ArmShowOutput(IShowOutput& output, const TScenario& scenario)
{
    output.SetPlaying(false);
    output.ResetOutput();
    output.SetPaused(false);
    output.SetSections(BuildOutputList(scenario.TimeLinePanels));
    output.SetPlaying(true);
}

void DisarmShowOutput(IShowOutput& output)
{
    output.SetPlaying(false);
    output.ResetOutput();
    output.SetPaused(false);
}

void FollowPlayerState(IShowOutput& output, TPlayerState state, bool& played)
{
    if (state == ps_Playing) {
        played = true;
        output.SetPaused(false);
    } else if (state == ps_Paused && played) {
        output.SetPaused(true);
    }
}
