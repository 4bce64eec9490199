#pragma once
// The scenario editor window (TwndEditor, "Edytor"): the preview film with its transport bar
// at the top, the splitter, the time ruler with its ticker line over the effect tracks, and
// the palette column at the right. It owns one TEditorSession and only turns the widgets'
// reports into its calls and the document's changes back into the widgets.

#include "editor/EditorSession.h"
#include "editor/EffectIcons.h"
#include "editor/gui/EditorEnvironment.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QFrame;
class QImage;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QToolButton;
class TBrevonItemsGroup;
class TPaletteButton;
class TPaletteDropFilter;
class TTimeLineGroup;
class TTimeLinePanel;
class TTimeLineTimer;
enum class TTrackKey;
class TLiveOutputButton;
class TWaveformLane;
class TEditorChannelFrames;
class QToolBar;

class TwndEditor final : public QDialog
{
    Q_OBJECT

public:
    // The ticker line starts below the ruler's tick labels.
    static constexpr int kTickerTop = 33;

    TwndEditor(const TEditorEnvironment& environment);
    ~TwndEditor() override;

    TEditorSession& Session() { return *m_session; }
    void NewScenario(const QString& title, const QString& leftFileName,
                     const QString& rightFileName, const QString& codecName);
    void LoadScenario(const QString& fileName);

    TTimeLineTimer* Ruler() const { return m_ruler; }
    TWaveformLane* Waveform() const { return m_waveform; }
    TLiveOutputButton* LiveOutput() const { return m_btLiveOutput; }
    // "Kanały": shows and hides the live channel view (hidden when the environment makes none).
    QToolButton* ChannelsButton() const { return m_btChannels; }
    QWidget* ChannelView() const { return m_channelView; }
    TTimeLineGroup* TrackGroup() const { return m_tracks; }
    QWidget* OptionsPopup() const { return m_popup; }
    TBrevonItemsGroup* Palette() const { return m_palette; }
    const TEffectIcons& EffectIcons() const { return *m_icons; }

    // The handlers of the buttons, as the buttons call them.
    void btZapiszClick();
    void ToolButton1Click();
    void btOptionsClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Escape closes through the same question
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ownsKeysOf(const QWidget* widget) const;
    void FormCreate();
    QWidget* buildToolBar();
    QWidget* buildVideoPanel();
    QWidget* buildTimelinePanel();
    QWidget* buildPaletteColumn();
    void buildOptionsPopup();
    QPushButton* barButton(const QString& name, const QString& hint, int glyph);
    void bindRuler();
    void bindSession();
    void bindTrack(TTimeLinePanel* track);
    int trackIndex(TTimeLinePanel* track) const;
    void documentChanged(const TDocumentChange& change);
    void rebuildTracks();
    void markConflicts();
    void insertTrackWidget(int index);
    void showTime(int64_t time, bool repaintNow);
    void placeTicker();
    void updateUndoButtons();
    void editSection(TTimeLinePanel* track, int index, const TTimeLineSection& section);
    void addSectionAt(TTimeLinePanel* track, int64_t time);
    // The effect palette and the icons over the preview.
    void LoadEffectPalette();
    void ReleasePalette();
    void paletteClick(TPaletteButton* button);
    void paletteDrop(QWidget* target, int index, QPoint pos);
    TPaletteButton* paletteButton(int index) const;
    // time < 0: the ruler's time.
    void AddEffectSection(const TTimeLineSection& effect, TTimeLinePanel* track, int64_t time);
    void ResetEffectIcons();
    void UpdateEffectOverlay(TTimeLinePanel* track, int index, const TTimeLineSection& section,
                             const QImage& image, int32_t value);
    void rebuildEffectIcons();
    void repaintIcons();
    void FormClose();
    // The live channel view (EditorWndChannels.cpp).
    void buildChannelsButton(QToolBar* bar);
    void showChannels(bool on);
    // Selection, clipboard and the keys that act on them (EditorWndSelection.cpp).
    void bindSelection();
    void buildViewButtons(QWidget* parent, class QBoxLayout* bar);
    // The preview following timecode (EditorWndChase.cpp).
    void buildChaseSwitch(QWidget* parent, QBoxLayout* bar);
    void switchChase(bool on);
    void showChaseStatus();
    void zoomToFilm();
    void zoomToSelection();
    void bindTrackSelection(TTimeLinePanel* track);
    void selectionChanged();
    void trackKey(TTimeLinePanel* track, TTrackKey key);
    void moveSection(int track, int index, const TTimeLineSection& changed);
    void nudgeSelection(int direction, bool fine);
    void deleteSelection();
    void copySelection(bool cut);
    void pasteSections();
    void duplicateSelection();

    TEditorEnvironment m_environment;
    TEditorPreview m_preview;
    std::unique_ptr<TEditorSession> m_session;
    std::unique_ptr<TEffectIcons> m_icons;
    bool m_closed = false;
    bool m_iconRepaintQueued = false;

    QSplitter* m_splitter = nullptr;
    QWidget* m_pnlVideo = nullptr;
    QWidget* m_panel3 = nullptr;
    QWidget* m_pnlTimer = nullptr;
    QFrame* m_pnlTicker = nullptr;
    QLabel* m_lblTimer = nullptr;
    QLabel* m_lblLeftTimeMax = nullptr;
    QPushButton* m_btPlayerStart = nullptr;
    QPushButton* m_btPlayerStop = nullptr;
    QPushButton* m_btOptions = nullptr;
    QToolButton* m_btUndo = nullptr;
    QToolButton* m_btRedo = nullptr;
    QMenu* m_popupAddTimeLine = nullptr;
    QWidget* m_popup = nullptr;
    QCheckBox* m_cbSnapToIndicator = nullptr;
    QCheckBox* m_cbEffectRun = nullptr;
    QCheckBox* m_cbSnapToTargets = nullptr;
    QCheckBox* m_cbChase = nullptr;
    QLabel* m_lblChase = nullptr;
    TLiveOutputButton* m_btLiveOutput = nullptr;
    QToolButton* m_btChannels = nullptr;
    QWidget* m_channelView = nullptr;
    std::unique_ptr<TEditorChannelFrames> m_channelFrames;
    TWaveformLane* m_waveform = nullptr;
    TTimeLineTimer* m_ruler = nullptr;
    TTimeLineGroup* m_tracks = nullptr;
    TBrevonItemsGroup* m_palette = nullptr;
    TPaletteDropFilter* m_paletteDrop = nullptr;
};
