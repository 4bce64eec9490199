#pragma once
// Loads the system's font configuration on a thread of its own while the application object
// connects to the display. Reading it (the configuration files and the font caches) costs
// about as long as the rest of the main window's start, and the first text laid out, the
// title bar's caption, would wait for it on the main thread. The configuration is loaded
// once per process and shared, so the main thread later finds it ready.

#include <thread>

class TFontConfigWarmUp
{
public:
    TFontConfigWarmUp();  // starts loading
    ~TFontConfigWarmUp(); // waits, if Wait was not called

    TFontConfigWarmUp(const TFontConfigWarmUp&) = delete;
    TFontConfigWarmUp& operator=(const TFontConfigWarmUp&) = delete;

    // Waits until the configuration is loaded. Called before the first text is measured: a
    // main thread that asked while the load still ran would load it a second time itself.
    void Wait();

private:
    std::thread m_thread;
};
