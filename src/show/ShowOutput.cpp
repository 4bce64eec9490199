#include "show/ShowOutput.h"

void ArmShowOutput(IShowOutput& output, const TScenario& scenario)
{
    output.SetPlaying(false);
    output.ResetOutput();
    output.SetSections(BuildOutputList(scenario.TimeLinePanels));
    output.SetPlaying(true);
}

void DisarmShowOutput(IShowOutput& output)
{
    output.SetPlaying(false);
    output.ResetOutput();
}
