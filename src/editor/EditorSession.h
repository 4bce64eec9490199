#pragma once
// One opening of the scenario editor without its widgets: the document with its undo
// history and edit rules, the live effect output and the preview transport, and the rules of
// loading, saving and closing. The window binds the callbacks to its widgets and turns
// their reports into calls here; the tests drive it with a scripted player and output.

#include "editor/CommandStack.h"
#include "editor/EditorDocument.h"
#include "editor/EditorEdits.h"
#include "editor/EditorRules.h"
#include "editor/EffectOutput.h"
#include "editor/PreviewChase.h"
#include "editor/PreviewTransport.h"
#include "editor/SelectionEdits.h"
#include "timeline/SectionSelection.h"

#include <functional>
#include <vector>

// The answers of the close question, as the message box gives them.
enum class TSaveAnswer
{
    Yes,
    No,
    Cancel,
};

struct TEditorDialogs
{
    // The save dialog: the chosen file, or empty when cancelled.
    std::function<QString()> AskSaveFileName;
    // "Czy chcesz zapisać zmiany?"
    std::function<TSaveAnswer()> AskSaveChanges;
};

class TEditorSession
{
public:
    TEditorSession(TVideoPlayer& player, IShowOutput* output, TEditorDialogs dialogs,
                   TFileExists exists);
    TEditorSession(const TEditorSession&) = delete;
    TEditorSession& operator=(const TEditorSession&) = delete;

    TEditorDocument& Document() { return m_document; }
    TCommandStack& Stack() { return m_stack; }
    TEditorEdits& Edits() { return m_edits; }
    TSelectionEdits& SelectionEdits() { return m_selectionEdits; }
    // The selected sections; kept in step with every change of the tracks.
    TSectionSelection& Selection() { return m_selection; }
    TEffectOutput& Output() { return m_output; }
    TPreviewTransport& Transport() { return m_transport; }
    // The preview following timecode, on the editor's switch.
    TPreviewChase& Chase() { return m_chase; }

    // EditNewScenario: the four texts, one empty "Efekty" track, unchanged.
    void NewScenario(const QString& title, const QString& leftFileName,
                     const QString& rightFileName, const QString& codecName);
    // LoadScenario: an empty name gives an empty scenario.
    void LoadScenario(const QString& fileName);
    QString Caption() const;

    // btZapisz: asks for a name when there is none; true when written.
    bool SaveScenario();
    // True when the editor may close: nothing changed, saved, or the changes given up.
    bool QuerySaveChanges();
    // FormCloseQuery: the playing film stops, then QuerySaveChanges.
    bool CloseQuery();
    // FormClose: the output goes back to zeros, disarmed.
    void Close();

    // "Włącz sterowanie efektami" ticked or unticked.
    void SetEffectRun(bool on);
    // The program's emergency stop: see TPreviewTransport::EmergencyStop. A chase ends with
    // it, so that no timecode starts the film again.
    void EmergencyStop();

    // Every change of the document, after the session's own follow-up.
    std::function<void(const TDocumentChange&)> OnDocumentChange;
    // The caption changed (new scenario, loaded, basic data).
    std::function<void(const QString& caption)> OnCaption;

private:
    void documentChanged(const TDocumentChange& change);
    void openPreview();
    void rearmOnMuteChange(int track);
    void rememberMutes();

    TEditorDialogs m_dialogs;
    TFileExists m_exists;
    TEditorDocument m_document;
    TCommandStack m_stack;
    TEditorEdits m_edits;
    TSelectionEdits m_selectionEdits;
    TSectionSelection m_selection;
    TEffectOutput m_output;
    TPreviewTransport m_transport;
    TPreviewChase m_chase{m_transport};
    std::vector<bool> m_mutes; // per track, to see a mute change among header changes
};
