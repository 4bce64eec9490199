#pragma once
// The command line of "kinetra-cli play".

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

struct TPlayOptions
{
    QString ScenarioFile;
    QString Destination;      // --dest, required
    QString BindAddress;      // --bind, empty: every local address
    uint16_t Port = 6454;     // --port
    uint8_t Universe = 0;     // --universe
    uint16_t Interval = 100;  // --interval, ms
    bool Headless = false;    // --headless: no picture, no sound
    int Screen = 0;           // --screen, full screen on this monitor
    bool StartPaused = false; // --start-paused: Enter on the terminal starts the film
};

inline constexpr const char* kPlayUsage =
    "kinetra-cli play FILE.scr --dest ADDR [--bind ADDR] [--port P] [--universe U] "
    "[--interval MS] [--headless] [--screen N] [--start-paused]";

// The arguments after "play". nullopt with error set when they are not valid.
std::optional<TPlayOptions> ParsePlayOptions(const QStringList& arguments, QString& error);
