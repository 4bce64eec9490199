#pragma once
// Typed values of the program's XML files. A value named N of an element P is the text of
// P's first child element named exactly N; values are never attributes. Reads never throw
// and fall back to the caller's default; writes reuse the first element of that name.

#include <QString>
#include <cstdint>
#include <pugixml.hpp>
#include <span>
#include <string>

void WriteNodeText(pugi::xml_node owner, const char* name, const QString& text);
void WriteXmlString(pugi::xml_node owner, const char* name, const QString& text);
void WriteXmlInteger(pugi::xml_node owner, const char* name, int32_t value);
void WriteXmlBoolean(pugi::xml_node owner, const char* name, bool value);

QString ReadNodeText(pugi::xml_node owner, const char* name);
QString ReadXmlString(pugi::xml_node owner, const char* name, const QString& defaultValue);
int32_t ReadXmlInteger(pugi::xml_node owner, const char* name, int32_t defaultValue);
bool ReadXmlBoolean(pugi::xml_node owner, const char* name, bool defaultValue);

// Reading many values of one element: found[i] becomes the first child element named
// names[i] (a null node when there is none), all in one pass over the children; the Read
// Element functions then read a found value as the Read Xml functions do.
void FindChildElements(pugi::xml_node owner, std::span<const char* const> names,
                       std::span<pugi::xml_node> found);
QString ReadElementString(pugi::xml_node element, const QString& defaultValue);
int32_t ReadElementInteger(pugi::xml_node element, int32_t defaultValue);
bool ReadElementBoolean(pugi::xml_node element, bool defaultValue);

// The same in two steps, for a reader that finds the texts some other way: the text of a
// value element (nullptr when it holds elements; joined parts are kept in buffer), and the
// value of such a text (nullptr and an empty text give the default).
const char* ElementText(pugi::xml_node element, std::string& buffer);
QString XmlTextString(const char* text, const QString& defaultValue);
int32_t XmlTextInteger(const char* text, int32_t defaultValue);
bool XmlTextBoolean(const char* text, bool defaultValue);

// Font style flags of the screen elements; text form "Bold", "Italic", "Underline",
// "StrikeOut" concatenated in that order.
struct TFontStyles
{
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    friend bool operator==(const TFontStyles&, const TFontStyles&) = default;
};

QString FontStyleToText(TFontStyles styles);
TFontStyles TextToFontStyle(const QString& text);
