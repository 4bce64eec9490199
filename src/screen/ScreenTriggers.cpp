#include "screen/ScreenTriggers.h"

int FindTriggeredElement(const std::vector<TScreenElement>& elements, int universe, int channel)
{
    for (size_t i = 0; i < elements.size(); ++i) {
        const TScreenElement& e = elements[i];
        if (HasAction(e.Kind) && e.ArtnetUniverse >= 0 && e.ArtnetChannel >= 0 &&
            e.ArtnetUniverse == universe && e.ArtnetChannel == channel)
            return int(i);
    }
    return -1;
}
