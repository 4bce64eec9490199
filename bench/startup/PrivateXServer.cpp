#include "PrivateXServer.h"

#include "ProcessRun.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

constexpr double kServerStartMs = 10'000;

// Reads what the server writes on its display descriptor once it accepts clients.
std::string readDisplayNumber(int fd)
{
    std::string number;
    const double start = SteadyMs();
    while (SteadyMs() - start < kServerStartMs) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char c = 0;
        if (read(fd, &c, 1) != 1)
            break;
        if (c == '\n')
            return number;
        number += c;
    }
    return {};
}

} // namespace

TPrivateXServer::TPrivateXServer(const std::string& display)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return;
    std::vector<std::string> args{"Xvfb"};
    if (!display.empty())
        args.push_back(display);
    for (const char* a : {"-screen", "0", "1280x720x24", "-nolisten", "tcp", "-displayfd", "3"})
        args.emplace_back(a);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&m_server, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
        m_server = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    const std::string number = m_server > 0 ? readDisplayNumber(pipeFds[0]) : std::string();
    close(pipeFds[0]);
    if (number.empty())
        return;
    m_display = ":" + number;
    xcb_connection_t* connection = xcb_connect(m_display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    m_root = screen->root;
    m_screenWidth = screen->width_in_pixels;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    m_connection = connection;
}

TPrivateXServer::~TPrivateXServer()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    if (m_server > 0)
        StopProcess(m_server, 5000);
}

void TPrivateXServer::Forget()
{
    // A round trip: every event of what came before has arrived when its reply has.
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        free(event);
}

double TPrivateXServer::WaitForWideWindow(double timeoutMs, const std::function<bool()>& running)
{
    const double start = SteadyMs();
    const int fd = xcb_get_file_descriptor(m_connection);
    while (SteadyMs() - start < timeoutMs && !xcb_connection_has_error(m_connection)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const double at = SteadyMs();
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            const xcb_window_t window =
                mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            free(event);
            if (mapped && isWide(window))
                return at;
        }
        if (!running())
            return -1;
        pollfd ready{fd, POLLIN, 0};
        poll(&ready, 1, 20);
    }
    return -1;
}

bool TPrivateXServer::isWide(unsigned window) const
{
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    const bool wide = geometry && geometry->width * 4 >= m_screenWidth * 3;
    free(geometry);
    return wide;
}
