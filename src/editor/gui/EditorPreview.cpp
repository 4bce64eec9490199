// The editor's preview film: libmpv drawn by the render widget inside the editor window.
#include "editor/gui/EditorEnvironment.h"

#include "media/MpvPlayer.h"
#include "media/gui/MpvRenderWidget.h"

TEditorPreview CreateMpvPreview(QWidget* parent)
{
    TMpvPlayerOptions options;
    options.Output = TVideoOutput::RenderApi;
    // A picture a fraction of the screen's size: a few threads keep exact seeks quick, and
    // each one fewer is some 3 MB less resident (45 MB on 15 cores against libmpv's choice).
    options.DecoderThreads = 4;
    auto player = std::make_unique<TMpvPlayer>(options);
    TEditorPreview preview;
    preview.View = new TMpvRenderWidget(*player, parent);
    preview.Player = std::move(player);
    return preview;
}
