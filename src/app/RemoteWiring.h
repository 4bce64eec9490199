#pragma once
// The remote control in the desktop program: the show it drives through the show starter
// (the caller Remote), the work screen's run buttons as its shows, started and restarted
// from the settings, the emergency stop the main window's. Every remote action reaches the
// program's log.

#include "remote/RemoteService.h"
#include "remote/ShowRemoteControl.h"
#include "screen/ScreenElement.h"

#include <QCoreApplication>
#include <functional>
#include <vector>

class TMemRegistry;
class TWorkScreen;

// The buttons that run a scenario, in the layout's order.
QList<TRemoteShowEntry> RemoteShowsOf(const std::vector<TScreenElement>& elements);

class TRemoteWiring
{
    Q_DECLARE_TR_FUNCTIONS(TRemoteWiring)

public:
    TRemoteWiring(TProjectionController& controller, TShowStarter& starter, TWorkScreen& screen,
                  std::function<void(const QString& cause)> emergencyStop,
                  std::function<bool()> emergencyStopped, std::function<void(const QString&)> log);

    // Listens as the settings say now (nothing while they say off).
    void Apply(TMemRegistry& store);

private:
    TShowRemoteControl m_control;
    TRemoteService m_service;
};
