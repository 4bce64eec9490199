// The editor window's wiring: ruler and track reports become session calls, document
// changes re-feed the widgets, and the window's keys, resizing and closing.
#include "editor/gui/EditorWnd.h"

#include "core/MemRegistry.h"
#include "editor/EditorKeys.h"
#include "editor/gui/BasicDataWnd.h"
#include "editor/gui/WaveformLane.h"
#include "media/PeakFile.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>

namespace {

bool isTextField(const QWidget* widget)
{
    if (!widget)
        return false;
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

} // namespace

void TwndEditor::bindRuler()
{
    m_ruler->OnTimeChanging = [this](TTimeLineTimer*, int64_t t) {
        showTime(t, false);
        for (TTimeLinePanel* track : m_tracks->Tracks())
            track->SetTime(t);
    };
    m_ruler->OnTimeChange = [this](TTimeLineTimer*, int64_t t) {
        showTime(t, false);
        m_session->Transport().Seek(t);
        for (TTimeLinePanel* track : m_tracks->Tracks())
            track->SetTime(t);
    };
    m_ruler->OnTimeChangeOuter = [this](TTimeLineTimer*, int64_t t) {
        showTime(t, true);
        for (TTimeLinePanel* track : m_tracks->Tracks())
            track->SetTime(t);
    };
    m_ruler->OnRangeChange = [this](TTimeLineTimer*, int64_t from, int64_t to) {
        for (TTimeLinePanel* track : m_tracks->Tracks())
            track->SetRange(from, to);
        m_waveform->update();
    };
    m_ruler->OnTimeMaxChange = [this](TTimeLineTimer*, int64_t t) {
        m_session->Edits().SetFilmLength(t);
        for (TTimeLinePanel* track : m_tracks->Tracks())
            track->SetTimeMax(t);
    };
    // The ruler never keeps an indicator edit itself: the document takes it and feeds the
    // list back, also when it refused the edit (the marker returns).
    m_ruler->OnIndicatorAdd = [this](TTimeLineTimer*, const TIndicator& indicator) {
        m_session->Edits().AddIndicator(indicator.Time, indicator.Desc, indicator.Color);
        m_ruler->SetIndicators(m_session->Document().Indicators());
    };
    m_ruler->OnIndicatorChange = [this](TTimeLineTimer*, int index, const TIndicator& changed) {
        m_session->Edits().ChangeIndicator(index, changed);
        m_ruler->SetIndicators(m_session->Document().Indicators());
    };
    m_ruler->OnIndicatorDelete = [this](TTimeLineTimer*, int index) {
        m_session->Edits().DeleteIndicator(index);
        m_ruler->SetIndicators(m_session->Document().Indicators());
    };
}

void TwndEditor::bindSession()
{
    m_tracks->SetSource(&m_session->Document().Tracks());
    m_session->Chase().OnStatus = [this] { showChaseStatus(); };
    TPreviewTransport& transport = m_session->Transport();
    transport.OnFollowTime = [this](int64_t t) { m_ruler->SetTime(t); };
    transport.OnDuration = [this](int64_t duration) {
        if (duration < 0) {
            m_lblLeftTimeMax->setText(NoDurationText());
            return;
        }
        m_ruler->SetTimeMax(duration);
        m_lblLeftTimeMax->setText(DurationText(duration));
        const int64_t frames = m_preview.Player->FrameCount();
        m_ruler->SetFrameDuration(frames > 0 ? double(duration) / double(frames) : 0);
        zoomToFilm(); // a scenario opens showing its whole film
    };
    transport.OnTransportChange = [this](bool startVisible) {
        m_btPlayerStart->setVisible(startVisible);
        m_btPlayerStop->setVisible(!startVisible);
    };
    m_session->OnCaption = [this](const QString& caption) {
        setWindowTitle(caption);
        m_waveform->SetFilm(m_session->Document().Scenario().LeftFileName,
                            DefaultPeakCacheFolder());
    };
    m_session->OnDocumentChange = [this](const TDocumentChange& change) {
        documentChanged(change);
    };
    m_session->Stack().OnStateChange = [this] { updateUndoButtons(); };
    updateUndoButtons();
}

void TwndEditor::NewScenario(const QString& title, const QString& leftFileName,
                             const QString& rightFileName, const QString& codecName)
{
    m_session->NewScenario(title, leftFileName, rightFileName, codecName);
}

void TwndEditor::LoadScenario(const QString& fileName)
{
    m_session->LoadScenario(fileName);
}

void TwndEditor::btZapiszClick()
{
    m_session->SaveScenario();
}

void TwndEditor::ToolButton1Click()
{
    const TScenario& scenario = m_session->Document().Scenario();
    QString title = scenario.Title;
    QString left = scenario.LeftFileName;
    QString right = scenario.RightFileName;
    QString codec = scenario.ForceCodecName;
    if (EditBasicData(this, title, left, right, codec))
        m_session->Edits().ChangeBasicData(title, left, right, codec);
}

void TwndEditor::showTime(int64_t time, bool repaintNow)
{
    m_lblTimer->setText(TimeDisplayText(time));
    if (repaintNow)
        m_lblTimer->repaint();
}

void TwndEditor::placeTicker()
{
    const int margin = m_tracks->Margin();
    m_ruler->setGeometry(margin, 1, qMax(1, m_tracks->TrackWidth()), TTimeLineTimer::kHeight);
    m_ruler->SetTickerOffset(m_ruler->x() + 7);
    m_pnlTicker->setGeometry(m_pnlTicker->x(), kTickerTop, 1,
                             qMax(0, m_panel3->height() - kTickerTop));
    m_pnlTicker->raise();
}

void TwndEditor::updateUndoButtons()
{
    const TCommandStack& stack = m_session->Stack();
    m_btUndo->setEnabled(stack.CanUndo());
    m_btRedo->setEnabled(stack.CanRedo());
    m_btUndo->setToolTip(stack.CanUndo() ? tr("Cofnij: %1").arg(stack.UndoText()) : tr("Cofnij"));
    m_btRedo->setToolTip(stack.CanRedo() ? tr("Ponów: %1").arg(stack.RedoText()) : tr("Ponów"));
}

// The options pop-up is a window of its own, yet its keys are the editor's: Space there
// plays and pauses rather than ticking the focused box.
bool TwndEditor::ownsKeysOf(const QWidget* widget) const
{
    const auto ours = [this](const QWidget* window) { return window == this || window == m_popup; };
    return ours(widget->window()) && ours(QApplication::activeWindow());
}

bool TwndEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel3 && event->type() == QEvent::Resize) {
        placeTicker(); // Panel3Resize
    } else if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QWidget* focus = QApplication::focusWidget();
        const bool inEditor = ownsKeysOf(static_cast<QWidget*>(watched));
        switch (EditorKeyAction(key->key(), key->modifiers(), inEditor, isTextField(focus))) {
        case TEditorKey::TogglePlay:
            m_session->Transport().TogglePlay();
            return true;
        case TEditorKey::AddIndicator:
            m_session->Edits().AddIndicator(m_ruler->Time(), QString());
            m_ruler->SetIndicators(m_session->Document().Indicators());
            return true;
        case TEditorKey::None:
            break;
        }
    } else if (event->type() == QEvent::KeyRelease && watched->isWidgetType() &&
               static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Space &&
               ownsKeysOf(static_cast<QWidget*>(watched)) &&
               !isTextField(QApplication::focusWidget())) {
        return true; // the release of a swallowed space must not click a focused button
    }
    return QDialog::eventFilter(watched, event);
}

void TwndEditor::reject()
{
    close();
}

void TwndEditor::closeEvent(QCloseEvent* event)
{
    // FormCloseQuery
    if (!m_session->CloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    QDialog::closeEvent(event);
    done(QDialog::Accepted);
}

void TwndEditor::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    qApp->removeEventFilter(this);
    if (m_environment.RegisterEmergencyStop)
        m_environment.RegisterEmergencyStop({});
    ReleasePalette();
    m_session->Close();
    if (m_environment.Store)
        m_environment.Store->WriteInteger(QStringLiteral("pnlVideoHeight"),
                                          m_splitter->sizes().constFirst(),
                                          QStringLiteral("Layout"));
}
