#pragma once
// The editor window's tests share the editor's test scenario and messages and the scripted
// player of the video tests.

#include "editor/EditorTestSupport.h"
#include "support/QtTestApp.h"
#include "video/ScriptedPlayer.h"

#include "editor/gui/EditorEnvironment.h"

#include <QWidget>
#include <functional>
#include <memory>

// A preview of a scripted player over a plain widget; player is set to the player made.
inline std::function<TEditorPreview(QWidget*)> ScriptedPreview(TScriptedPlayer*& player)
{
    return [&player](QWidget* parent) {
        TEditorPreview preview;
        auto scripted = std::make_unique<TScriptedPlayer>();
        player = scripted.get();
        preview.Player = std::move(scripted);
        preview.View = new QWidget(parent);
        return preview;
    };
}
