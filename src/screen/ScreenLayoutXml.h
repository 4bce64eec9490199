#pragma once
// The layout document "layout.xml": the document element "Screen" holds "ClientWidth",
// "ClientHeight" and one child per element, in creation order, named after its kind
// ("TAdvGlowButton", "TImage", "TLabel", "TDateLabel"). Every value is a child element; a
// missing value reads as the new element's (NewScreenElement), "ParentWidth"/"ParentHeight"
// as the panel's present size. Besides the classic children, a button keeps "IconLayout"
// (0–7) after "FileName", and buttons and images keep the trigger channel in
// "ArtnetChannel" right after "ArtnetUniverse"; readers look children up by name, so older
// readers pass over both.

#include "screen/ScreenElement.h"

#include <QSize>
#include <pugixml.hpp>
#include <vector>

struct TScreenLayoutRead
{
    std::vector<TScreenElement> Elements; // rescaled to the panel and brought into view
    bool HadContent = false;              // the document element had any child element
};

// Reads the elements of a parsed document, for a panel of the given size. Element names are
// matched without regard to case; other children ("ClientWidth" among them) are skipped. An
// element whose stored panel size differs from the panel's is rescaled (a stored size of 0 or
// less is not scaled from); then it is brought into view. Line breaks in texts read as "\n"
// (the parser turns every written CR into one, so "&#13;" would not survive a save).
TScreenLayoutRead ReadScreenLayout(const pugi::xml_document& doc, QSize panel);

// A new document with the elements, children in the classic order; "ParentWidth" and
// "ParentHeight" are the panel's present size. Texts that XML would drop on reading (blanks
// only) are written as CDATA so that they read back as written.
void WriteScreenLayout(pugi::xml_document& doc, const std::vector<TScreenElement>& elements,
                       QSize panel);
