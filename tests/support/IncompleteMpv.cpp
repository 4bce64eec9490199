// A library that passes for libmpv by name (libmpv.so.2) but has only the version function:
// found first through LD_LIBRARY_PATH, it shows how a program copes with a player library
// that lacks what it calls.
extern "C" __attribute__((visibility("default"))) unsigned long mpv_client_api_version()
{
    return 2UL << 16;
}
