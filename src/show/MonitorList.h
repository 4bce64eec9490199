#pragma once
// The system's monitors, in the order the settings number them (0-based).

class IMonitorList
{
public:
    virtual ~IMonitorList() = default;
    virtual int MonitorCount() const = 0;
    // Size in pixels of monitor index, 0 <= index < MonitorCount().
    virtual int MonitorWidth(int index) const = 0;
    virtual int MonitorHeight(int index) const = 0;
};
