#include "cli/NodeListText.h"

#include "artnet/UdpEndpoint.h"
#include "cli/PeerText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>

namespace {

// The universes of the ports that output (or take input), an input switched off left out.
QStringList Universes(const TArtPollReply& reply, bool outputs)
{
    QStringList list;
    for (const TArtPollReply::TPort& port : reply.Ports) {
        if (outputs ? port.Output : port.Input && !port.InputDisabled)
            list << QString::number(outputs ? port.OutputAddress : port.InputAddress);
    }
    return list;
}

int DisabledInputs(const TArtPollReply& reply)
{
    return static_cast<int>(
        std::count_if(reply.Ports.begin(), reply.Ports.end(), [](const TArtPollReply::TPort& port) {
            return port.Input && port.InputDisabled;
        }));
}

// The inputs column: the universes, "disabled" for each input switched off, "-" for none.
QString InputsText(const TArtPollReply& reply)
{
    QStringList inputs = Universes(reply, false);
    for (int i = 0; i < DisabledInputs(reply); ++i)
        inputs << QStringLiteral("disabled");
    return inputs.isEmpty() ? QStringLiteral("-") : inputs.join(',');
}

QJsonArray JsonNumbers(const QStringList& numbers)
{
    QJsonArray array;
    for (const QString& n : numbers)
        array.append(n.toInt());
    return array;
}

} // namespace

QString ArtNetStyleText(uint8_t style)
{
    static const char* const kNames[] = {"node",   "controller", "media", "route",
                                         "backup", "config",     "visual"};
    return style < std::size(kNames) ? QString::fromLatin1(kNames[style]) : QString::number(style);
}

QString FormatNodeTable(const std::vector<TArtNetNode>& nodes)
{
    if (nodes.empty())
        return QStringLiteral("no node answered\n");
    const QString row = QStringLiteral("%1 %2 %3 %4 %5\n");
    QString text = row.arg("ADDRESS", -15)
                       .arg("NAME", -17)
                       .arg("STYLE", -10)
                       .arg("OUTPUTS", -12)
                       .arg("INPUTS");
    for (const TArtNetNode& node : nodes) {
        const QStringList outputs = Universes(node.Reply, true);
        text += row.arg(TUdpEndpoint::AddressText(node.Address), -15)
                    .arg(EscapedPeerText(node.Reply.ShortName), -17)
                    .arg(ArtNetStyleText(node.Reply.Style), -10)
                    .arg(outputs.isEmpty() ? QStringLiteral("-") : outputs.join(','), -12)
                    .arg(InputsText(node.Reply));
    }
    return text;
}

QString FormatNodeJson(const TArtNetNode& node)
{
    QJsonObject o;
    o.insert("address", TUdpEndpoint::AddressText(node.Address));
    o.insert("bind_index", node.Reply.BindIndex);
    o.insert("short_name", EscapedPeerText(node.Reply.ShortName));
    o.insert("long_name", EscapedPeerText(node.Reply.LongName));
    o.insert("node_report", EscapedPeerText(node.Reply.NodeReport));
    o.insert("disabled_inputs", DisabledInputs(node.Reply));
    o.insert("style", ArtNetStyleText(node.Reply.Style));
    o.insert("outputs", JsonNumbers(Universes(node.Reply, true)));
    o.insert("inputs", JsonNumbers(Universes(node.Reply, false)));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}
