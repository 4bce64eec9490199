#pragma once
// What the scenario editor needs of the program around it: the settings store, the show
// output of the running Art-Net engine, and the preview film (a player with the widget that
// shows its picture). The entry operations EditNewScenario and EditScenarioFile open the
// editor modally and give back the file name under which the scenario was last loaded or
// saved (empty when it never was); the caller puts it on its recent-files list.

#include "media/VideoPlayer.h"
#include "scenario/ChannelMap.h"
#include "show/ChannelFrameSource.h"

#include <QString>
#include <functional>
#include <memory>

class IShowOutput;
class ITimecodeSource;
class QWidget;
class TMemRegistry;

struct TEditorPreview
{
    std::unique_ptr<TVideoPlayer> Player;
    QWidget* View = nullptr; // a child of the parent given to the factory
};

struct TEditorEnvironment
{
    TMemRegistry* Store = nullptr;
    IShowOutput* Output = nullptr;  // nullptr: no live effect output
    TChannelMap ChannelMap;         // names the channels; empty: "DMX n" alone
    TChannelFrameSource LiveFrames; // what the engine sends; empty: no engine
    // Makes the live channel view: a window, child of parent, showing what source gives, with
    // ChannelMap's names. Empty: the editor offers none.
    std::function<QWidget*(TChannelFrameSource source, QWidget* parent)> CreateChannelView;
    // The editor hands over its emergency stop (pauses the preview, keeps its output at rest
    // until the operator starts it again) when it opens, and an empty one when it closes; the
    // program calls it at an emergency stop. Empty: the editor has none.
    std::function<void(std::function<void()> stop)> RegisterEmergencyStop;
    // ArtTimeCode from the engine's receiver, for the preview chasing "artnet"; nullptr: none.
    ITimecodeSource* ArtNetTimecode = nullptr;
    QWidget* Parent = nullptr;
    // Empty: the film on libmpv, drawn by the render widget.
    std::function<TEditorPreview(QWidget* parent)> CreatePreview;
};

// The libmpv preview: a player for the render API inside a child widget.
TEditorPreview CreateMpvPreview(QWidget* parent);

QString EditNewScenario(const TEditorEnvironment& environment, const QString& title,
                        const QString& leftFileName, const QString& rightFileName,
                        const QString& codecName);
// A name that does not exist is looked for in the data folder's "Demo" folder; when neither
// exists, "Błąd!" / "Nie znaleziono pliku:" and the name, and no editor.
QString EditScenarioFile(const TEditorEnvironment& environment, const QString& fileName);
