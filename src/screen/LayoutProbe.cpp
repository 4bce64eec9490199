#include "screen/LayoutProbe.h"

#include "core/XmlFile.h"

bool LayoutHadElements(const QString& fileName)
{
    pugi::xml_document doc;
    if (!LoadXmlDocument(doc, fileName, nullptr))
        return false;
    for (const pugi::xml_node child : doc.document_element().children()) {
        if (child.type() == pugi::node_element)
            return true;
    }
    return false;
}
