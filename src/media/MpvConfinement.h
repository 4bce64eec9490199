#pragma once
// What libmpv is told so that it plays the one local file it is handed and reaches nothing
// else. Each option as libmpv 0.35's manual (mpv(1), OPTIONS) describes it:
//   config=no                 no mpv.conf, input.conf or resume files of the user or system
//   load-scripts=no           no scripts from the user's scripts folder
//   ytdl=no                   no youtube-dl hook, which would run youtube-dl from PATH on a URL
//   load-stats-overlay=no, load-osd-console=no, load-auto-profiles=no
//                             none of the built-in scripts (overlay, console, auto profiles)
//   osc=no                    no on-screen controller
//   input-default-bindings=no, input-vo-keyboard=no
//                             keys on the film's window do nothing
//   access-references=no      references in the file are not followed: no playlist expansion
//                             (a local "film" holding a playlist of http:// entries), no
//                             ordered chapters, mov reference files or archives
//   load-unsafe-playlists=no  nothing but normal files and HTTP from a playlist (the default)
//   autoload-files=no         no subtitle, audio or cover files picked up beside the film
//   stream-lavf-o=protocol_whitelist=file, demuxer-lavf-o=protocol_whitelist=file
//                             FFmpeg opens local files only, for a stream and for what a
//                             demuxer opens itself (HLS segments): no network protocol
// A protocol prefix of the name itself ("av://lavfi:…", "memory://…", "ytdl://…") never
// counts: the film goes to loadfile as an absolute path.

#include <QByteArray>
#include <QString>
#include <array>

struct TMpvOption
{
    const char* Name;
    const char* Value;
};

inline constexpr std::array<TMpvOption, 14> kMpvConfinement{{
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"osc", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"access-references", "no"},
    {"load-unsafe-playlists", "no"},
    {"autoload-files", "no"},
    {"stream-lavf-o", "protocol_whitelist=file"},
    {"demuxer-lavf-o", "protocol_whitelist=file"},
}};

// The loadfile argument for a film: its absolute path as the file's own bytes
// (core/FileName.h). It begins with "/", which libmpv never takes for a protocol.
QByteArray MpvFileArgument(const QString& fileName);
