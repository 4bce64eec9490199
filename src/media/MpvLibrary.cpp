#include "media/MpvLibrary.h"

#include "core/Messages.h"
#include "media/MpvApi.h"

#include <QCoreApplication>
#include <QTimer>
#include <dlfcn.h>

namespace {

QString loadError(const char* reason)
{
    return QCoreApplication::translate("MpvLibrary",
                                       "Nie można załadować biblioteki odtwarzacza libmpv: %1")
        .arg(QString::fromLocal8Bit(reason ? reason : "?"));
}

// Resolves one entry; false (with the loader's reason) when the library lacks it.
template <typename TFunction>
bool resolve(void* library, const char* name, TFunction& entry, QString& error)
{
    dlerror(); // a null symbol is only an error when dlerror says so
    void* symbol = dlsym(library, name);
    if (const char* reason = dlerror(); reason || !symbol) {
        error = loadError(reason ? reason : name);
        return false;
    }
    entry = reinterpret_cast<TFunction>(symbol);
    return true;
}

const TMpvLoadResult& processLibrary()
{
    static const TMpvLoadResult library = LoadMpvLibrary(kMpvLibraryFile);
    return library;
}

} // namespace

TMpvLoadResult LoadMpvLibrary(const char* fileName)
{
    TMpvLoadResult result;
    void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        result.Error = loadError(dlerror());
        return result;
    }
    auto api = std::make_unique<TMpvApi>();
    QString& error = result.Error;
    const bool complete =
        resolve(library, "mpv_create", api->create, error) &&
        resolve(library, "mpv_initialize", api->initialize, error) &&
        resolve(library, "mpv_terminate_destroy", api->terminate_destroy, error) &&
        resolve(library, "mpv_set_option_string", api->set_option_string, error) &&
        resolve(library, "mpv_set_property_async", api->set_property_async, error) &&
        resolve(library, "mpv_get_property", api->get_property, error) &&
        resolve(library, "mpv_get_property_async", api->get_property_async, error) &&
        resolve(library, "mpv_observe_property", api->observe_property, error) &&
        resolve(library, "mpv_request_log_messages", api->request_log_messages, error) &&
        resolve(library, "mpv_set_wakeup_callback", api->set_wakeup_callback, error) &&
        resolve(library, "mpv_wait_event", api->wait_event, error) &&
        resolve(library, "mpv_command_async", api->command_async, error) &&
        resolve(library, "mpv_error_string", api->error_string, error) &&
        resolve(library, "mpv_free", api->free, error) &&
        resolve(library, "mpv_free_node_contents", api->free_node_contents, error) &&
        resolve(library, "mpv_render_context_create", api->render_context_create, error) &&
        resolve(library, "mpv_render_context_free", api->render_context_free, error) &&
        resolve(library, "mpv_render_context_render", api->render_context_render, error) &&
        resolve(library, "mpv_render_context_set_update_callback",
                api->render_context_set_update_callback, error) &&
        resolve(library, "mpv_render_context_update", api->render_context_update, error);
    if (!complete) {
        dlclose(library); // nothing of it was called
        return result;
    }
    result.Api = std::move(api);
    return result;
}

const TMpvApi* Mpv()
{
    return processLibrary().Api.get();
}

bool MpvAvailable()
{
    return Mpv() != nullptr;
}

QString MpvUnavailableReason()
{
    return processLibrary().Error;
}

void ReportMpvUnavailable()
{
    static bool reported = false; // main thread only, as every message
    QCoreApplication* app = QCoreApplication::instance();
    if (reported || !app || MpvAvailable())
        return;
    reported = true;
    // From the event loop: the caller is making a player in the middle of opening a show, and
    // a dialog's own loop must not run under it (a shutdown there would close the show away).
    QTimer::singleShot(0, app, [] {
        ShowErrorDialog(nullptr,
                        QCoreApplication::translate("MpvLibrary", "Filmów nie można odtwarzać"),
                        EscapedText(MpvUnavailableReason()));
    });
}

QString MpvLibraryProblem(const char* fileName)
{
    return LoadMpvLibrary(fileName).Error;
}
