#pragma once
// Whole-document load and save for the program's XML files. Errors come back as values
// (a Polish-free technical message for the operator's error dialog), never as exceptions.

#include <QString>
#include <pugixml.hpp>

// A new document holding only the declaration <?xml version="1.0"?> (no encoding
// attribute; the content is UTF-8). The caller appends the root element.
void InitXmlDocument(pugi::xml_document& doc);

// Parses the whole file. On failure returns false and sets error (missing file, a
// directory, unreadable, malformed XML with its offset). A well-formed file without a root
// element (an empty file too) loads as a document without one; the caller checks the root.
bool LoadXmlDocument(pugi::xml_document& doc, const QString& fileName, QString* error);

// Writes the document over the file atomically: after a crash or a full disk the old file
// or the new one is there, never a truncated one.
bool SaveXmlDocument(const pugi::xml_document& doc, const QString& fileName, QString* error);
