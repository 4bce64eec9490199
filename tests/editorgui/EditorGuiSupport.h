#pragma once
// The editor window's tests share the editor's test scenario and messages and the scripted
// player of the video tests.

#include "editor/EditorTestSupport.h"
#include "support/QtTestApp.h"
#include "video/ScriptedPlayer.h"
