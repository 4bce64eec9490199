// The output keys of the "ArtNet" section, read from a settings file as the program reads it.

#include "artnet/ArtNetOutputSettings.h"
#include "core/MemRegistry.h"
#include "core/RegFileBackend.h"
#include "support/SettingsRoot.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ArtNetOutputSettingsTest : public ::testing::Test
{
protected:
    void WriteFile(const QString& artNetLines)
    {
        QFile file(FileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("Windows Registry Editor Version 5.00\n\n"
                    "[HKEY_CURRENT_USER\\Software\\Brevon\\Kinetra\\ArtNet]\n" +
                    artNetLines)
                       .toUtf8());
    }
    TDmxOutputPlan Read(bool save = false)
    {
        TMemRegistry store(kSettingsRoot, std::make_shared<TRegFileBackend>(FileName()));
        const TDmxOutputPlan options = ReadDmxOutputPlan(store);
        if (save) {
            EXPECT_TRUE(store.Save());
        }
        return options;
    }
    QString FileName() const { return m_dir.filePath("Kinetra.reg"); }
    QTemporaryDir m_dir;
};

TEST_F(ArtNetOutputSettingsTest, DefaultsKeepTheSingleArtNetDestination)
{
    WriteFile("");
    const TDmxOutputPlan options = Read();
    EXPECT_TRUE(options.BindAddress.isEmpty());
    EXPECT_EQ(options.Protocol, TDmxProtocol::ArtNet);
    EXPECT_FALSE(options.Discovery);
    EXPECT_TRUE(options.Destinations.isEmpty());
    EXPECT_EQ(options.SacnCid, TSacnCid{}); // no sACN, no CID made
}

TEST_F(ArtNetOutputSettingsTest, KeysAreReadAndTheCidIsMadeOnce)
{
    WriteFile("\"BindAddress\"=\" 127.0.0.1 \"\n"
              "\"Protocol\"=\"both\"\n"
              "\"Discovery\"=dword:00000001\n"
              "\"Destinations\"=\"127.0.0.2, 127.0.0.3\"\n");
    const TDmxOutputPlan first = Read(true);
    EXPECT_EQ(first.BindAddress, "127.0.0.1");
    EXPECT_EQ(first.Protocol, TDmxProtocol::Both);
    EXPECT_TRUE(first.Discovery);
    EXPECT_EQ(first.Destinations, (QStringList{"127.0.0.2", "127.0.0.3"}));
    EXPECT_NE(first.SacnCid, TSacnCid{});
    EXPECT_EQ(Read().SacnCid, first.SacnCid); // kept in the file, not made again
}

TEST_F(ArtNetOutputSettingsTest, SacnUniverseAndPriorityAreReadWithinTheirRanges)
{
    const struct
    {
        const char* lines;
        uint16_t universe;
        uint8_t priority;
    } cases[] = {
        {"", 0, 100},
        {"\"SacnUniverse\"=dword:0000012c\n\"SacnPriority\"=dword:000000c8\n", 300, 200},
        {"\"SacnUniverse\"=dword:0000f9ff\n\"SacnPriority\"=dword:00000000\n", 63999, 0},
        {"\"SacnUniverse\"=dword:0000fa00\n\"SacnPriority\"=dword:000000c9\n", 0, 200},
    };
    for (const auto& c : cases) {
        WriteFile(c.lines);
        const TDmxOutputPlan plan = Read();
        EXPECT_EQ(plan.SacnUniverse, c.universe) << c.lines;
        EXPECT_EQ(plan.SacnPriority, c.priority) << c.lines;
    }
}

TEST_F(ArtNetOutputSettingsTest, UnknownProtocolIsArtNetAndABrokenCidIsReplaced)
{
    WriteFile("\"Protocol\"=\"DMX\"\n");
    EXPECT_EQ(Read().Protocol, TDmxProtocol::ArtNet);
    WriteFile("\"Protocol\"=\"sACN\"\n\"SacnCid\"=\"broken\"\n");
    const TDmxOutputPlan options = Read(true);
    EXPECT_NE(options.SacnCid, TSacnCid{});
    EXPECT_EQ(Read().SacnCid, options.SacnCid);
}

} // namespace
