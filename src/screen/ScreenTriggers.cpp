#include "screen/ScreenTriggers.h"

#include <QMetaObject>
#include <exception>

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

TScreenTriggers::TScreenTriggers(THooks hooks)
    : m_context(std::make_unique<QObject>()), m_hooks(std::move(hooks))
{
}

TScreenTriggers::~TScreenTriggers() = default;

void TScreenTriggers::OnArtNetCommand(int universe, int channel)
{
    m_hooks.Log(QStringLiteral("OnArtNetCommand %1 / %2").arg(universe).arg(channel));
    try {
        if (m_hooks.IsBusy())
            return;
        const std::vector<TScreenElement> elements = m_hooks.Elements();
        const int found = FindTriggeredElement(elements, universe, channel);
        if (found < 0)
            return;
        QMetaObject::invokeMethod(
            m_context.get(), [this, element = elements[size_t(found)]] { press(element); },
            Qt::QueuedConnection);
    } catch (const std::exception& failure) {
        logFailure(failure.what());
    }
}

// An earlier press of the same frame may have opened a show or a modal window meanwhile.
void TScreenTriggers::press(const TScreenElement& element)
{
    try {
        if (!m_hooks.IsBusy())
            m_hooks.Press(element);
    } catch (const std::exception& failure) {
        logFailure(failure.what());
    }
}

void TScreenTriggers::logFailure(const char* what)
{
    m_hooks.Log(QStringLiteral("Except: ") + QString::fromUtf8(what));
}
