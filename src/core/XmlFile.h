#pragma once
// Whole-document load and save for the program's XML files. Errors come back as values, never
// as exceptions: the English sentence for the log and the terminal, and the Polish one for the
// operator's dialogs (its file name escaped for their markup).

#include <QString>
#include <pugixml.hpp>
#include <string_view>

struct TFileError
{
    QString message;      // "XML error in … at offset 2999: Start-end tags mismatch"
    QString operatorText; // "Błąd w pliku …, bajt 2999: niezgodne znaczniki"
};

// A new document holding only the declaration <?xml version="1.0"?> (no encoding
// attribute; the content is UTF-8). The caller appends the root element.
void InitXmlDocument(pugi::xml_document& doc);

// How a loaded document is used. A document that is only read keeps the first text of an
// element in the element itself instead of a text node of its own (fewer nodes, a faster
// load); the Read functions of core/XmlValue take both, the Write functions need Edit.
enum class TXmlUse
{
    Edit,
    ReadOnly
};
unsigned XmlParseOptions(TXmlUse use);

// Parses the whole file. On failure returns false and sets error (missing file, a
// directory, unreadable, malformed XML with its offset). A well-formed file without a root
// element (an empty file too) loads as a document without one; the caller checks the root.
bool LoadXmlDocument(pugi::xml_document& doc, const QString& fileName, TFileError& error,
                     TXmlUse use = TXmlUse::Edit);
// The same with the English sentence only.
bool LoadXmlDocument(pugi::xml_document& doc, const QString& fileName, QString* error,
                     TXmlUse use = TXmlUse::Edit);

// The same in two steps, for a reader that scans the text itself and parses it only when it
// has to: the file's bytes in a buffer the parser can take over (the errors of a file that
// cannot be read), then the parse of those bytes (the errors of malformed XML).
class TXmlBytes
{
public:
    TXmlBytes() = default;
    TXmlBytes(const TXmlBytes&) = delete;
    TXmlBytes& operator=(const TXmlBytes&) = delete;
    ~TXmlBytes();
    std::string_view Text() const { return {static_cast<const char*>(m_data), m_size}; }

private:
    friend bool ReadXmlBytes(const QString&, TXmlBytes&, TFileError&);
    friend bool LoadXmlBytes(pugi::xml_document&, TXmlBytes&, const QString&, TFileError&, TXmlUse);
    void* m_data = nullptr;
    size_t m_size = 0;
};
bool ReadXmlBytes(const QString& fileName, TXmlBytes& bytes, TFileError& error);
// Takes the bytes over (they are empty afterwards).
bool LoadXmlBytes(pugi::xml_document& doc, TXmlBytes& bytes, const QString& fileName,
                  TFileError& error, TXmlUse use);

// Writes the document over the file atomically: after a crash or a full disk the old file
// or the new one is there, never a truncated one.
bool SaveXmlDocument(const pugi::xml_document& doc, const QString& fileName, TFileError& error);
bool SaveXmlDocument(const pugi::xml_document& doc, const QString& fileName, QString* error);
// The same for a document already written as text (see core/XmlTextWriter).
bool SaveXmlText(std::string_view text, const QString& fileName, TFileError& error);
