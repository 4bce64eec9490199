#include "app/OptionsAction.h"

#include "app/ArtNetSettings.h"
#include "app/MainWnd.h"
#include "app/RemoteSettingsPage.h"

#include "core/InstanceServer.h"
#include "core/MemRegistry.h"
#include "editor/gui/SectionEditWnd.h"

TEffectEditor LibraryEffectEditor()
{
    return [](TTimeLineSection& effect) { return EditSection(effect, TSectionEditMode::New); };
}

bool RunOptions(TwndMain& window, TMemRegistry& store, const TEffectEditor& editEffect)
{
    TRemoteSettingsPage remote(store);
    if (!ShowSettings(&window, store, editEffect, {&remote}))
        return false;
    window.ApplyRemoteSettings();
    if (TArtNetThread* engine = window.ArtNet())
        ApplyArtNetSettings(store, *engine);
    window.ApplyChannelMap(); // the page "Kanały" may have written it
    window.ShowControlButtons(!store.ReadBool(QStringLiteral("HideCloseButton"), false, QString()));
    return true;
}

void ApplyArtNetSettings(TMemRegistry& store, TArtNetThread& engine)
{
    const TArtNetSettings settings = ReadArtNetSettings(store);
    engine.SetRunSettings({settings.Enabled, settings.Universe, settings.Interval,
                           settings.Destination, settings.SmoothFilmTime});
    AnnounceDesktopOutput({settings.Enabled, settings.Destination, kArtNetPort});
}
