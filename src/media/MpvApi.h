#pragma once
// The table of libmpv functions this library calls, for the sources of src/media only (the
// rest of the program sees MpvLibrary.h). libmpv is not linked: the table is filled from the
// library loaded at run time.

#include <QString>
#include <memory>
#include <mpv/client.h>
#include <mpv/render_gl.h>

// Named as in libmpv, without the "mpv_" prefix. A player's film is rendered on the thread
// that drives it: while its core has a render context, that core is only called through what
// libmpv declares safe from a render thread (the *_async requests, wait_event without a
// timeout), never through a call that waits for the core.
struct TMpvApi
{
    decltype(&::mpv_create) create;
    decltype(&::mpv_initialize) initialize;
    decltype(&::mpv_terminate_destroy) terminate_destroy;
    decltype(&::mpv_set_option_string) set_option_string;
    decltype(&::mpv_set_property_async) set_property_async;
    decltype(&::mpv_get_property) get_property; // only on a core without a render context
    decltype(&::mpv_get_property_async) get_property_async;
    decltype(&::mpv_observe_property) observe_property;
    decltype(&::mpv_request_log_messages) request_log_messages;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback;
    decltype(&::mpv_wait_event) wait_event;
    decltype(&::mpv_command_async) command_async;
    decltype(&::mpv_error_string) error_string;
    decltype(&::mpv_free) free;
    decltype(&::mpv_free_node_contents) free_node_contents;
    decltype(&::mpv_render_context_create) render_context_create;
    decltype(&::mpv_render_context_free) render_context_free;
    decltype(&::mpv_render_context_render) render_context_render;
    decltype(&::mpv_render_context_set_update_callback) render_context_set_update_callback;
    decltype(&::mpv_render_context_update) render_context_update;
};

struct TMpvLoadResult
{
    std::unique_ptr<const TMpvApi> Api; // null when the library or a function of it is missing
    QString Error;                      // why, in the operator's words with the loader's reason
};

// Loads fileName and resolves the table. A library that gave a table stays loaded.
TMpvLoadResult LoadMpvLibrary(const char* fileName);

// The process's libmpv, loaded at the first call; null when it cannot be.
const TMpvApi* Mpv();
