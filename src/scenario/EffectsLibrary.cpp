#include "scenario/EffectsLibrary.h"

#include "core/FileLogMsg.h"
#include "core/FileSystem.h"
#include "core/Messages.h"
#include "core/Paths.h"
#include "core/XmlFile.h"
#include "scenario/ScenarioFile.h"

#include <QCoreApplication>

namespace {

QString libraryFileName()
{
    return GetAppDataFolder(true) + QLatin1String("effects.xml");
}

bool isEffect(pugi::xml_node node)
{
    return node.type() == pugi::node_element &&
           QString::fromUtf8(node.name()).compare(QLatin1String("Effect"), Qt::CaseInsensitive) ==
               0;
}

} // namespace

TSectionList LoadEffects(bool* readFailed)
{
    return LoadEffects(libraryFileName(), readFailed);
}

TSectionList LoadEffects(const QString& fileName, bool* readFailed)
{
    TSectionList effects;
    if (readFailed)
        *readFailed = false;
    if (!FileExists(fileName))
        return effects;
    pugi::xml_document doc;
    TFileError error;
    if (!LoadXmlDocument(doc, fileName, error, TXmlUse::ReadOnly)) {
        if (readFailed)
            *readFailed = true;
        AppLog(error.message);
        ShowErrorDialog(nullptr,
                        QCoreApplication::translate("EffectsLibrary", "Błąd wczytywania efektów"),
                        error.operatorText);
        return effects;
    }
    for (pugi::xml_node node = doc.document_element().first_child(); node;
         node = node.next_sibling()) {
        if (isEffect(node))
            effects.push_back(ReadSection(node));
    }
    return effects;
}

void SaveEffects(const TSectionList& effects)
{
    SaveEffects(libraryFileName(), effects);
}

bool SaveEffects(const QString& fileName, const TSectionList& effects)
{
    TFileError error;
    try {
        TXmlTextWriter writer;
        writer.Open("Effects");
        for (const TTimeLineSection& effect : effects) {
            writer.Open("Effect");
            WriteSection(writer, effect);
            writer.Close();
        }
        writer.Close();
        if (SaveXmlText(writer.Text(), fileName, error))
            return true;
    } catch (const std::exception& e) {
        error.message = QString::fromUtf8(e.what());
        error.operatorText = EscapedText(error.message); // our own Polish sentence
    }
    AppLog(error.message);
    ShowErrorDialog(nullptr, QCoreApplication::translate("EffectsLibrary", "Błąd zapisu efektów"),
                    error.operatorText);
    return false;
}

QString EffectListInfo(const TTimeLineSection& effect)
{
    return QCoreApplication::translate("EffectsLibrary", "DMX kanał: %1 (%2)")
        .arg(effect.DmxChannel)
        .arg(effect.DmxChannelWidth);
}
