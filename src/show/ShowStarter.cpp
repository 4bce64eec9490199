/*
 * Decides whether a request may open a show or the editor, and opens it. Start looks up the
 * caller's rules and either runs the request on the spot or posts it to the event loop. Both ways
 * ask refusal(), where the answer Started means that nothing stands in the way. A posted request
 * goes through run() later and is judged again on fresh facts; its caller has by then been told
 * Posted, so the later answer goes nowhere.
 */
#include "show/ShowStarter.h"

#include "core/Messages.h"

#include <QMetaObject>
#include <QObject>
#include <exception>

namespace {

// One caller's rules. The rows in rulesOf fill these by position and all are bool, so a field
// moved here without its column there changes the rules and still compiles.
struct TCallerRules
{
    bool modalRefuses;
    bool disabledRefuses;
    bool endedShowIsFree; // a main window disabled by an ended show's player window only
    bool screenEditingRefuses;
    bool fromElement; // a screen button: a missing file is asked for
    bool startsAtOnce;
    bool posted;
    bool emergencyStopRefuses;
};

// The rows are static, so the reference stays good after the return. Menu and StartUpFile share
// kMenu, which also answers for a value outside the enum.
const TCallerRules& rulesOf(TShowCaller caller)
{
    static constexpr TCallerRules kClick{true, true, false, true, true, false, false, false};
    static constexpr TCallerRules kTrigger{true, true, true, true, true, true, true, true};
    // A remote operator starts a show as one at the screen does, after an emergency stop too.
    static constexpr TCallerRules kRemote{true, true, false, true, false, true, true, false};
    static constexpr TCallerRules kMenu{false, false, false, false, false, false, false, false};
    switch (caller) {
    case TShowCaller::Click:
        return kClick;
    case TShowCaller::Trigger:
        return kTrigger;
    case TShowCaller::Remote:
        return kRemote;
    case TShowCaller::Menu:
    case TShowCaller::StartUpFile:
        break;
    }
    return kMenu;
}

} // namespace

// Only a trigger brings a universe and a channel; for the other callers TShowOrigin's defaults
// leave both at -1.
TShowOrigin ShowOriginOf(const TShowRequest& request)
{
    switch (request.Caller) {
    case TShowCaller::Trigger:
        return {TShowStart::Trigger, request.TriggerUniverse, request.TriggerChannel};
    case TShowCaller::StartUpFile:
        return {TShowStart::CommandLine};
    case TShowCaller::Remote:
        return {TShowStart::Remote};
    case TShowCaller::Click:
    case TShowCaller::Menu:
        break;
    }
    return {TShowStart::Button};
}

TShowStarter::TShowStarter(IShowProjection& projection, TSurroundings surroundings)
    : m_projection(projection), m_surroundings(std::move(surroundings)),
      m_context(std::make_unique<QObject>())
{
}

TShowStarter::~TShowStarter() = default;

TShowStartAnswer TShowStarter::Start(const TShowRequest& request)
{
    return rulesOf(request.Caller).posted ? post(request) : run(request);
}

// Checks the rules at once, so a refused request is answered without being queued. Otherwise the
// queued call keeps its own copy of the request, since the caller's may be gone when it runs.
// Deleting m_context with the starter is what makes Qt discard calls still waiting.
TShowStartAnswer TShowStarter::post(const TShowRequest& request)
{
    try {
        const TShowStartAnswer refused = refusal(request.Caller);
        if (refused != TShowStartAnswer::Started)
            return refused;
        QMetaObject::invokeMethod(
            m_context.get(),
            [this, request] {
                // The outer try has been left long before this runs, and Qt does not support
                // exceptions leaving an event handler, so the queued call needs its own catch.
                try {
                    run(request);
                } catch (const std::exception& failure) {
                    logFailure(failure.what());
                }
            },
            Qt::QueuedConnection);
        return TShowStartAnswer::Posted;
    } catch (const std::exception& failure) {
        logFailure(failure.what());
        return TShowStartAnswer::Failed;
    }
}

// Opens at once on the caller's stack. An exception from the opening is not caught here: it
// reaches Start's caller for a request that is not posted, and the queued call's catch for one
// that is.
TShowStartAnswer TShowStarter::run(const TShowRequest& request)
{
    const TShowStartAnswer refused = refusal(request.Caller);
    if (refused != TShowStartAnswer::Started)
        return refused;
    const TCallerRules& rules = rulesOf(request.Caller);
    // The busy rules come first: a click on a button without a file while the output is armed gets
    // OutputArmed and no notice.
    if (request.FileName.isEmpty()) {
        if (rules.fromElement)
            ShowNotice(tr("Przypisz plik"), tr("Nie przypisałeś pliku do tego przycisku."));
        return TShowStartAnswer::NoFile;
    }
    if (request.Opening == TShowOpening::Projection)
        m_projection.OpenProjection(request.FileName, rules.startsAtOnce, ShowOriginOf(request));
    else
        m_surroundings.AddRecentFile(m_surroundings.EditScenarioFile(request.FileName));
    return TShowStartAnswer::Started;
}

// The facts are read once, so the tests all judge the same moment. Their order picks the answer
// when several apply: an armed output with a modal window open gives OutputArmed.
TShowStartAnswer TShowStarter::refusal(TShowCaller caller) const
{
    const TCallerRules& rules = rulesOf(caller);
    const TShowBusyFacts facts = m_surroundings.BusyFacts();
    if (facts.OutputArmed)
        return TShowStartAnswer::OutputArmed;
    if (rules.modalRefuses && facts.ModalWindowOpen)
        return TShowStartAnswer::ModalWindowOpen;
    // With MainWindowDisabled and ShowEnded both true a trigger passes this test, while a click is
    // answered MainWindowDisabled.
    if (rules.disabledRefuses && facts.MainWindowDisabled &&
        !(rules.endedShowIsFree && facts.ShowEnded))
        return TShowStartAnswer::MainWindowDisabled;
    if (rules.screenEditingRefuses && facts.ScreenEditing)
        return TShowStartAnswer::ScreenEditing;
    if (rules.emergencyStopRefuses && facts.EmergencyStopped)
        return TShowStartAnswer::EmergencyStopped;
    return TShowStartAnswer::Started;
}

void TShowStarter::logFailure(const char* what)
{
    m_surroundings.Log(QStringLiteral("Except: ") + QString::fromUtf8(what));
}
