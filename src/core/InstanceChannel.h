#pragma once
// The local channel to the running desktop program: a stream socket "Kinetra.socket" in the
// checked runtime folder (core/RuntimeFolder.h), which only this user can enter; each end also
// checks that the other runs as this user. A connection carries one request line and one
// answer line.

#include "core/RuntimeFolder.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

inline constexpr char kAskOutput[] = "output"; // answer: FormatDesktopOutput (InstanceGuard.h)
inline constexpr char kAskFront[] = "front";   // the window to the front; answer kAnswerOk
inline constexpr char kAnswerOk[] = "ok";

// Open the file for projection (window to the front first): the name's bytes, percent-encoded,
// so any name fits in one line.
QByteArray OpenRequest(const QString& fileName);
// The file an open request names; nothing for any other request.
std::optional<QString> OpenRequestFile(const QByteArray& request);

QString InstanceSocketName(const TRuntimeFolder& folder);

// Whether the process at the other end of a connected local socket runs as this user.
bool PeerIsThisUser(int descriptor);

// A listening socket at the channel's name, for this user only, or -1. A socket left there by
// a program that has ended is replaced, so call it only while holding the lock.
int ListenOnChannel(const TRuntimeFolder& folder);
// Removes the socket's name, once the program stops listening.
void RemoveChannel(const TRuntimeFolder& folder);

// Asks the running program and returns its answer; waits up to wait in all (for a program
// that holds the lock and does not listen yet, too). Nothing when none answers.
std::optional<QByteArray> AskRunningInstance(const TRuntimeFolder& folder,
                                             const QByteArray& request,
                                             std::chrono::milliseconds wait);
