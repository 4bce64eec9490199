// The editor's preview film: libmpv drawn by the render widget inside the editor window.
#include "editor/gui/EditorEnvironment.h"

#include "media/MpvPlayer.h"
#include "media/gui/MpvRenderWidget.h"

TEditorPreview CreateMpvPreview(QWidget* parent)
{
    TMpvPlayerOptions options;
    options.Output = TVideoOutput::RenderApi;
    auto player = std::make_unique<TMpvPlayer>(options);
    TEditorPreview preview;
    preview.View = new TMpvRenderWidget(*player, parent);
    preview.Player = std::move(player);
    return preview;
}
