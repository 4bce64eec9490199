// libmpv loaded at run time: the process's own library, and files that cannot serve as it.

#include "media/MpvLibrary.h"

#include <gtest/gtest.h>

namespace {

const QString kReasonStart = QStringLiteral("Nie można załadować biblioteki odtwarzacza libmpv: ");

TEST(MpvLibraryTest, TheProcessLoadsTheInstalledLibrary)
{
    EXPECT_TRUE(MpvAvailable()) << MpvUnavailableReason().toStdString();
    EXPECT_TRUE(MpvUnavailableReason().isEmpty());
    EXPECT_TRUE(MpvLibraryProblem(kMpvLibraryFile).isEmpty());
}

// The reason names the operator's sentence and then what the dynamic loader said.
TEST(MpvLibraryTest, AFileThatCannotServeAsLibmpvIsRefusedWithTheLoadersReason)
{
    const struct
    {
        const char* name;
        std::string file;
        const char* reason; // in the loader's words
    } cases[] = {
        {"missing", "/nonexistent/libmpv.so.2", "/nonexistent/libmpv.so.2: cannot open"},
        {"not a library", KINETRA_TEST_FILM, "invalid ELF header"},
        {"without libmpv's functions", KINETRA_INCOMPLETE_MPV_DIR "/libmpv.so.2",
         "undefined symbol: mpv_create"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString problem = MpvLibraryProblem(c.file.c_str());
        EXPECT_TRUE(problem.startsWith(kReasonStart)) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.reason))) << problem.toStdString();
    }
    // The process's own library is not affected by what was tried.
    EXPECT_TRUE(MpvAvailable());
}

} // namespace
