// The main window's actions, its menu, keyboard, start timer and closing.
#include "app/MainWnd.h"

#include "app/AppMenu.h"
#include "app/FrameRules.h"
#include "app/MainScreen.h"
#include "app/OptionsAction.h"

#include "core/FileLogMsg.h"
#include "core/MemRegistry.h"
#include "core/Messages.h"
#include "core/Paths.h"
#include "scenario/ScenarioFile.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QThread>
#include <QTimer>

void TwndMain::buildActions()
{
    for (int i = 0; i < miCount; ++i) {
        const TAppMenuEntry& entry = AppMenuEntries()[size_t(i)];
        auto* action = new QAction(Caption(entry), this);
        action->setObjectName(QLatin1String(entry.action));
        // An entry stays disabled until the window it opens exists in the program.
        action->setEnabled(false);
        m_actions[size_t(i)] = action;
        if (!entry.shortcut.isEmpty()) {
            auto* shortcut = new QShortcut(QKeySequence(entry.shortcut), this);
            connect(shortcut, &QShortcut::activated, this, [this, i] { runShortcut(i); });
        }
    }
    Action(miOdtworz)->setEnabled(true);
    connect(Action(miOdtworz), &QAction::triggered, this, &TwndMain::actOdtworzExecute);
    Action(miOpcje)->setEnabled(true);
    connect(Action(miOpcje), &QAction::triggered, this,
            [this] { RunOptions(*this, m_store, m_setup.editEffect); });
    buildEditorActions();
    Action(miEdytorEkranu)->setEnabled(true);
    connect(Action(miEdytorEkranu), &QAction::triggered, this,
            [this] { m_screen->OpenScreenEditor(); });
    Action(miZakoncz)->setEnabled(true);
    connect(Action(miZakoncz), &QAction::triggered, this, &QWidget::close);
}

TAppMenu& TwndMain::appMenu()
{
    // Made at its first opening: its buttons and pictures cost the start, and the shortcuts
    // belong to the window, so they work before the menu exists.
    if (!m_menu) {
        m_menu = new TAppMenu(this);
        for (int i = 0; i < miCount; ++i)
            m_menu->SetAction(i, Action(i));
        connect(m_menu, &TAppMenu::SubItemClicked, this,
                &TwndMain::AdvPreviewMenu1SubMenuItemClick);
    }
    return *m_menu;
}

void TwndMain::actOdtworzExecute()
{
    if (const std::optional<QString> file = ExecuteOpenDialog())
        startShow({TShowCaller::Menu, TShowOpening::Projection, *file});
}

void TwndMain::AdvPreviewMenu1SubMenuItemClick(int entry, const QString& path)
{
    if (entry == miOdtworz)
        startShow({TShowCaller::Menu, TShowOpening::Projection, path});
    else if (entry == miEdytujScenariusz)
        startShow({TShowCaller::Menu, TShowOpening::Editing, path});
}

void TwndMain::AdvShapeButton1Click()
{
    if (!PassSettingsLock(m_store.ReadString(QStringLiteral("Password"), QString(), QString()),
                          passwordPrompt()))
        return;
    TAppMenu& menu = appMenu();
    menu.SetRecentItems(BuildRecentMenuItems(m_recentFiles.Items(), &ReadScenarioTitle));
    menu.PopupAt(QPoint(20, 20));
}

void TwndMain::runShortcut(int entry)
{
    QAction* action = Action(entry);
    if (!action->isEnabled())
        return;
    if (!PassSettingsLock(m_store.ReadString(QStringLiteral("Password"), QString(), QString()),
                          passwordPrompt()))
        return;
    action->trigger();
}

void TwndMain::tmrStartTimer()
{
    m_tmrStart->stop();
    m_layoutHadElements = m_screen->LoadScreenLayout();
    if (m_layoutHadElements ||
        m_store.ReadBool(QStringLiteral("HideQuestionEditor"), false, QString()))
        return;
    bool ticked = false;
    const int answer =
        AskWithCheckBox(this, tr("Pytanie"), tr("Edytor ekranu roboczego"),
                        tr("Czy chcesz teraz skonfigurować swój ekran roboczy?"), QString(),
                        tr("Nie pokazuj więcej tej wiadomości"), QString(), ticked);
    if (answer == drYes && Action(miEdytorEkranu)->isEnabled())
        Action(miEdytorEkranu)->trigger();
    m_store.WriteBool(QStringLiteral("HideQuestionEditor"), ticked, QString());
}

bool TwndMain::eventFilter(QObject* watched, QEvent* event)
{
    if (emergencyKey(watched, event))
        return true;
    if (watched == m_pnlScreen && event->type() == QEvent::Resize) {
        placeImage1();
    } else if (watched == m_image1 && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        close();
        return true;
    } else if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsShowControlButtonsKey(key->key(), key->modifiers()))
            ShowControlButtons(true);
    }
    return QWidget::eventFilter(watched, event);
}

void TwndMain::CloseWithoutQuestion()
{
    m_closeUnasked = true;
    close();
    // Ends every running event loop, a dialog's too, so main goes on to save.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void TwndMain::closeEvent(QCloseEvent* event)
{
    if (!m_closeUnasked && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

// A show still running is stopped first, and the engine sends its rest frame before it stops,
// so no device keeps the last frame.
void TwndMain::stopShowForClose(TShowEnding ending, const QString& reason)
{
    if (!m_projection || !m_projection->IsArmed())
        return;
    m_projection->StopProjection(ending, reason);
    if (m_engine)
        m_engine->Flush();
}

bool TwndMain::FormCloseQuery()
{
    // With the control buttons hidden the operator must show them (Ctrl+Z) before quitting.
    if (m_image1->isHidden())
        return false;
    return AskYesNo(tr("Pytanie"), tr("Czy na pewno chcesz zakończyć pracę programu?"));
}

void TwndMain::FormClose()
{
    m_screen->SaveScreenLayout();
    m_starter.reset(); // nothing opens any more, and no trigger's opening waits
    stopShowForClose(TShowEnding::Abort, tr("zakończenie programu"));
    m_projection.reset();
    if (m_engine) {
        m_engine->Stop();
        m_engine.reset();
    }
}
