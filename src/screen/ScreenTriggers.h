#pragma once
// Which element of the work screen an Art-Net trigger (universe, channel) presses: the first
// button or image, in creation order, bound to exactly that pair; an element with universe or
// channel −1 is never pressed.

#include "screen/ScreenElement.h"

#include <vector>

// The index of the first element bound to (universe, channel), or −1.
int FindTriggeredElement(const std::vector<TScreenElement>& elements, int universe, int channel);
