#pragma once
// Art-Net triggers on the work screen. A trigger (universe, channel) presses the first button
// or image, in creation order, bound to exactly that pair; an element with universe or
// channel −1 is never pressed.
//
// OnArtNetCommand is called inside the engine's hand-over, which holds Art-Net reception until
// it returns. So it only logs the trigger ("OnArtNetCommand U / C"), finds the element and
// posts the press to the event loop. A trigger is only logged while the screen is busy (the
// output armed, a modal window open, the main window disabled), when it arrives and again
// when its press runs. Failures are logged as "Except: " + message. Main thread.

#include "screen/ScreenElement.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// The index of the first element bound to (universe, channel), or −1.
int FindTriggeredElement(const std::vector<TScreenElement>& elements, int universe, int channel);

class TScreenTriggers
{
public:
    struct THooks
    {
        std::function<void(const QString& line)> Log;
        std::function<bool()> IsBusy;
        std::function<std::vector<TScreenElement>()> Elements;
        // Presses the element with start at once (RunElementAction).
        std::function<void(const TScreenElement& element)> Press;
    };

    // On the main thread. Presses still queued when this object goes are dropped.
    explicit TScreenTriggers(THooks hooks);
    ~TScreenTriggers();

    void OnArtNetCommand(int universe, int channel);

private:
    void press(const TScreenElement& element);
    void logFailure(const char* what);

    std::unique_ptr<QObject> m_context;
    THooks m_hooks;
};
