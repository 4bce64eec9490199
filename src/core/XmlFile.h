#pragma once
// Whole-document load and save for the program's XML files. Errors come back as values, never
// as exceptions: the English sentence for the log and the terminal, and the Polish one for the
// operator's dialogs (its file name escaped for their markup).

#include <QString>
#include <pugixml.hpp>

struct TFileError
{
    QString message;      // "XML error in … at offset 2999: Start-end tags mismatch"
    QString operatorText; // "Błąd w pliku …, bajt 2999: niezgodne znaczniki"
};

// A new document holding only the declaration <?xml version="1.0"?> (no encoding
// attribute; the content is UTF-8). The caller appends the root element.
void InitXmlDocument(pugi::xml_document& doc);

// Parses the whole file. On failure returns false and sets error (missing file, a
// directory, unreadable, malformed XML with its offset). A well-formed file without a root
// element (an empty file too) loads as a document without one; the caller checks the root.
bool LoadXmlDocument(pugi::xml_document& doc, const QString& fileName, TFileError& error);
// The same with the English sentence only.
bool LoadXmlDocument(pugi::xml_document& doc, const QString& fileName, QString* error);

// Writes the document over the file atomically: after a crash or a full disk the old file
// or the new one is there, never a truncated one.
bool SaveXmlDocument(const pugi::xml_document& doc, const QString& fileName, TFileError& error);
bool SaveXmlDocument(const pugi::xml_document& doc, const QString& fileName, QString* error);
