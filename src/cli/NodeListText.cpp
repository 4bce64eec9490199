#include "cli/NodeListText.h"

#include "artnet/UdpEndpoint.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

QStringList Universes(const TArtPollReply& reply, bool outputs)
{
    QStringList list;
    for (const TArtPollReply::TPort& port : reply.Ports) {
        if (outputs ? port.Output : port.Input)
            list << QString::number(outputs ? port.OutputAddress : port.InputAddress);
    }
    return list;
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
        const QStringList inputs = Universes(node.Reply, false);
        text += row.arg(TUdpEndpoint::AddressText(node.Address), -15)
                    .arg(node.Reply.ShortName, -17)
                    .arg(ArtNetStyleText(node.Reply.Style), -10)
                    .arg(outputs.isEmpty() ? QStringLiteral("-") : outputs.join(','), -12)
                    .arg(inputs.isEmpty() ? QStringLiteral("-") : inputs.join(','));
    }
    return text;
}

QString FormatNodeJson(const TArtNetNode& node)
{
    QJsonObject o;
    o.insert("address", TUdpEndpoint::AddressText(node.Address));
    o.insert("bind_index", node.Reply.BindIndex);
    o.insert("short_name", node.Reply.ShortName);
    o.insert("long_name", node.Reply.LongName);
    o.insert("style", ArtNetStyleText(node.Reply.Style));
    o.insert("outputs", JsonNumbers(Universes(node.Reply, true)));
    o.insert("inputs", JsonNumbers(Universes(node.Reply, false)));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}
