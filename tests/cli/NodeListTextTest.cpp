// What `nodes` prints of a node's reply: its texts can carry terminal commands, and a port
// it switched off is not a universe.

#include "cli/NodeListText.h"
#include "artnet/ArtPollPacket.h"
#include "cli/PeerText.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Checks that text received from an Art-Net node reaches the terminal only in escaped form, and
// that a switched-off input is reported as disabled. The first test calls EscapedPeerText
// directly, then formats a node with hostile names as a table and as JSON. The second does the
// same with a node of two ports.
TEST(NodeListText, ControlCharactersOfPeerTextAreEscaped)
{
    const struct
    {
        QString text;
        QString printed;
    } cases[] = {
        {"Dimmer 1", "Dimmer 1"},
        {"\x1b]2;owned\x07\x1b[2J", "\\x1b]2;owned\\x07\\x1b[2J"},
        {QString("a") + QChar(0x9B) + "2J", "a\\x9b2J"}, // C1 CSI
        {"line\nfeed\x7f", "line\\x0afeed\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {QString::fromUtf8("Łódź"), QString::fromUtf8("Łódź")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapedPeerText(c.text), c.printed) << c.text.toStdString();

    TArtNetNode node;
    node.Address = 0x0A000007;
    node.Reply.ShortName = "\x1b[2Jx";
    node.Reply.LongName = "\x1b]0;t\x07";
    node.Reply.NodeReport = "#0001 [0001] \x1b[31m";
    const QString table = FormatNodeTable({node});
    const QString json = FormatNodeJson(node);
    for (const QString& printed : {table, json}) {
        EXPECT_FALSE(printed.contains(QChar(0x1b))) << printed.toStdString();
        EXPECT_FALSE(printed.contains(QChar(0x07))) << printed.toStdString();
    }
    EXPECT_TRUE(table.contains("\\x1b[2Jx"));
    // The escape's backslash is itself escaped by JSON, so the output holds two backslashes before
    // x1b, written as four in this literal.
    EXPECT_TRUE(json.contains("\"node_report\":\"#0001 [0001] \\\\x1b[31m\""))
        << json.toStdString();
}

TEST(NodeListText, DisabledInputsShowAsSuchNotAsUniverses)
{
    TArtNetNode node;
    node.Address = 0x0A000008;
    node.Reply.ShortName = "OLA";
    // Both ports have an input and an output. The first input is disabled and its universe field
    // is 0, so printing that field would show a universe 0 that is not in use.
    node.Reply.Ports = {{true, true, 1, 0, true}, {true, true, 2, 5, false}};
    const QStringList lines = FormatNodeTable({node}).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].simplified(), "10.0.0.8 OLA node 1,2 5,disabled");
    const QString json = FormatNodeJson(node);
    EXPECT_TRUE(json.contains("\"inputs\":[5]")) << json.toStdString();
    EXPECT_TRUE(json.contains("\"disabled_inputs\":1")) << json.toStdString();
}

} // namespace
