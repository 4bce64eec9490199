#include "screen/ScreenLayoutXml.h"

#include "screen/ScreenPlacement.h"

#include "core/XmlFile.h"

namespace {

// Blank-only text would be dropped by the parser; CDATA keeps it.
void writeText(pugi::xml_node owner, const char* name, const QString& text)
{
    WriteXmlString(owner, name, text);
    if (!text.isEmpty() && text.trimmed().isEmpty()) {
        pugi::xml_node value = owner.child(name);
        value.remove_child(value.first_child());
        value.append_child(pugi::node_cdata).set_value(text.toUtf8().constData());
    }
}

// Reading: the element's fields in place, each missing value keeping what it holds.

// A line break is one "\n", as the parser makes of every written one ("&#13;" aside).
QString readText(pugi::xml_node owner, const char* name, const QString& defaultValue)
{
    QString text = ReadXmlString(owner, name, defaultValue);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void readFont(pugi::xml_node node, TScreenFont& font)
{
    font.Name = readText(node, "FontName", font.Name);
    font.Size = ReadXmlInteger(node, "FontSize", font.Size);
    font.Color = ReadXmlInteger(node, "FontColor", font.Color);
    font.Style = TextToFontStyle(ReadXmlString(node, "FontStyle", FontStyleToText(font.Style)));
}

// Position and size; returns the stored panel size.
QSize readPosition(pugi::xml_node node, TScreenElement& e, QSize panel)
{
    e.Top = ReadXmlInteger(node, "Top", e.Top);
    e.Left = ReadXmlInteger(node, "Left", e.Left);
    e.Width = ReadXmlInteger(node, "Width", e.Width);
    e.Height = ReadXmlInteger(node, "Height", e.Height);
    return QSize(ReadXmlInteger(node, "ParentWidth", panel.width()),
                 ReadXmlInteger(node, "ParentHeight", panel.height()));
}

void readAnchors(pugi::xml_node node, TScreenAnchors& anchors)
{
    anchors.Left = ReadXmlInteger(node, "akLeft", 1) == 1;
    anchors.Top = ReadXmlInteger(node, "akTop", 1) == 1;
    anchors.Right = ReadXmlInteger(node, "akRight", 0) == 1;
    anchors.Bottom = ReadXmlInteger(node, "akBottom", 0) == 1;
}

void readTrigger(pugi::xml_node node, TScreenElement& e)
{
    e.ArtnetUniverse = ReadXmlInteger(node, "ArtnetUniverse", -1);
    e.ArtnetChannel = ReadXmlInteger(node, "ArtnetChannel", -1);
}

TScreenElement readElement(pugi::xml_node node, TScreenElementKind kind, QSize panel)
{
    TScreenElement e = NewScreenElement(kind);
    if (kind == TScreenElementKind::Image) {
        e.PictureFileName = readText(node, "PictureFileName", QString());
        e.Center = ReadXmlBoolean(node, "Center", e.Center);
        e.Proportional = ReadXmlBoolean(node, "Proportional", e.Proportional);
        e.Stretch = ReadXmlBoolean(node, "Stretch", e.Stretch);
        e.Transparent = ReadXmlBoolean(node, "Transparent", e.Transparent);
    } else {
        if (kind == TScreenElementKind::Clock)
            e.DateTimeFormat = readText(node, "DateTimeFormat", e.DateTimeFormat);
        else
            e.Caption = readText(node, "Caption", e.Caption);
        if (kind == TScreenElementKind::Button)
            e.ShowCaption = ReadXmlBoolean(node, "ShowCaption", true);
        readFont(node, e.Font);
        if (kind == TScreenElementKind::Button)
            e.PictureFileName = readText(node, "PictureFileName", QString());
    }
    const QSize stored = readPosition(node, e, panel);
    if (HasAction(kind)) {
        e.Action = ReadXmlInteger(node, "Action", 0);
        e.FileName = readText(node, "FileName", QString());
        if (kind == TScreenElementKind::Button) {
            const int32_t layout = ReadXmlInteger(node, "IconLayout", ilLeft);
            e.IconLayout = layout >= 0 && layout < ilCount ? layout : ilLeft;
        }
    }
    readAnchors(node, e.Anchors);
    if (HasAction(kind))
        readTrigger(node, e);
    RescaleElement(e, stored, panel);
    BringIntoView(e, panel);
    return e;
}

// Writing, in the classic child order of each kind.

void writeFont(pugi::xml_node node, const TScreenFont& font)
{
    writeText(node, "FontName", font.Name);
    WriteXmlInteger(node, "FontSize", font.Size);
    WriteXmlInteger(node, "FontColor", font.Color);
    WriteXmlString(node, "FontStyle", FontStyleToText(font.Style));
}

void writePosition(pugi::xml_node node, const TScreenElement& e, QSize panel)
{
    WriteXmlInteger(node, "Top", e.Top);
    WriteXmlInteger(node, "Left", e.Left);
    WriteXmlInteger(node, "Width", e.Width);
    WriteXmlInteger(node, "Height", e.Height);
    WriteXmlInteger(node, "ParentWidth", panel.width());
    WriteXmlInteger(node, "ParentHeight", panel.height());
}

void writeElement(pugi::xml_node node, const TScreenElement& e, QSize panel)
{
    if (e.Kind == TScreenElementKind::Image) {
        writeText(node, "PictureFileName", e.PictureFileName);
        WriteXmlBoolean(node, "Center", e.Center);
        WriteXmlBoolean(node, "Proportional", e.Proportional);
        WriteXmlBoolean(node, "Stretch", e.Stretch);
        WriteXmlBoolean(node, "Transparent", e.Transparent);
    } else {
        if (e.Kind == TScreenElementKind::Clock)
            writeText(node, "DateTimeFormat", e.DateTimeFormat);
        else
            writeText(node, "Caption", e.Caption);
        if (e.Kind == TScreenElementKind::Button)
            WriteXmlBoolean(node, "ShowCaption", e.ShowCaption);
        writeFont(node, e.Font);
        if (e.Kind == TScreenElementKind::Button)
            writeText(node, "PictureFileName", e.PictureFileName);
    }
    writePosition(node, e, panel);
    if (HasAction(e.Kind)) {
        WriteXmlInteger(node, "Action", e.Action);
        writeText(node, "FileName", e.FileName);
        if (e.Kind == TScreenElementKind::Button)
            WriteXmlInteger(node, "IconLayout", e.IconLayout);
    }
    WriteXmlInteger(node, "akLeft", e.Anchors.Left ? 1 : 0);
    WriteXmlInteger(node, "akTop", e.Anchors.Top ? 1 : 0);
    WriteXmlInteger(node, "akRight", e.Anchors.Right ? 1 : 0);
    WriteXmlInteger(node, "akBottom", e.Anchors.Bottom ? 1 : 0);
    if (HasAction(e.Kind)) {
        WriteXmlInteger(node, "ArtnetUniverse", e.ArtnetUniverse);
        WriteXmlInteger(node, "ArtnetChannel", e.ArtnetChannel);
    }
}

} // namespace

TScreenLayoutRead ReadScreenLayout(const pugi::xml_document& doc, QSize panel)
{
    TScreenLayoutRead read;
    for (const pugi::xml_node child : doc.document_element().children()) {
        if (child.type() != pugi::node_element)
            continue;
        read.HadContent = true;
        TScreenElementKind kind;
        if (ScreenElementKindFromName(QString::fromUtf8(child.name()), kind))
            read.Elements.push_back(readElement(child, kind, panel));
    }
    return read;
}

void WriteScreenLayout(pugi::xml_document& doc, const std::vector<TScreenElement>& elements,
                       QSize panel)
{
    InitXmlDocument(doc);
    pugi::xml_node screen = doc.append_child("Screen");
    WriteXmlInteger(screen, "ClientWidth", panel.width());
    WriteXmlInteger(screen, "ClientHeight", panel.height());
    for (const TScreenElement& e : elements)
        writeElement(screen.append_child(ScreenElementKindName(e.Kind)), e, panel);
}
