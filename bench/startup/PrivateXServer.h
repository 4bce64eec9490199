#pragma once
// A private X server (Xvfb, no window manager) for timing programs to their first window:
// top-level windows are mapped as soon as a program asks, and the server tells us so.

#include <functional>
#include <string>
#include <sys/types.h>

struct xcb_connection_t;

class TPrivateXServer
{
public:
    // On the given display number, or on a free one the server picks when empty.
    explicit TPrivateXServer(const std::string& display);
    ~TPrivateXServer();
    TPrivateXServer(const TPrivateXServer&) = delete;
    TPrivateXServer& operator=(const TPrivateXServer&) = delete;

    bool IsReady() const { return m_connection != nullptr; }
    // ":N", for DISPLAY.
    const std::string& Display() const { return m_display; }

    // Forgets what happened before (the windows of earlier programs).
    void Forget();
    // SteadyMs() when a top-level window at least 3/4 as wide as the screen is mapped (a
    // splash or a dialog is not); -1 after timeoutMs, or as soon as running() says the
    // program has ended.
    double WaitForWideWindow(double timeoutMs, const std::function<bool()>& running);

private:
    bool isWide(unsigned window) const;

    pid_t m_server = -1;
    std::string m_display;
    xcb_connection_t* m_connection = nullptr;
    unsigned m_root = 0;
    int m_screenWidth = 0;
};
