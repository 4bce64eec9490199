#include "core/XmlFile.h"

#include "core/FileSystem.h"
#include "core/Messages.h"
#include "core/SafeFile.h"
#include "core/SystemErrorText.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <utility>

namespace {

void setError(TFileError& error, const QString& message, const QString& operatorText)
{
    error = {message, operatorText};
}

// The Polish words for what pugixml found wrong.
QString polishParseStatus(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_out_of_memory:
        return QCoreApplication::translate("XmlFile", "za mało pamięci");
    case pugi::status_unrecognized_tag:
        return QCoreApplication::translate("XmlFile", "nierozpoznany znacznik");
    case pugi::status_bad_pi:
        return QCoreApplication::translate("XmlFile", "błędna instrukcja przetwarzania");
    case pugi::status_bad_comment:
        return QCoreApplication::translate("XmlFile", "błędny komentarz");
    case pugi::status_bad_cdata:
        return QCoreApplication::translate("XmlFile", "błędna sekcja CDATA");
    case pugi::status_bad_doctype:
        return QCoreApplication::translate("XmlFile", "błędna deklaracja typu dokumentu");
    case pugi::status_bad_pcdata:
        return QCoreApplication::translate("XmlFile", "błędny tekst");
    case pugi::status_bad_start_element:
        return QCoreApplication::translate("XmlFile", "błędny znacznik początkowy");
    case pugi::status_bad_attribute:
        return QCoreApplication::translate("XmlFile", "błędny atrybut");
    case pugi::status_bad_end_element:
        return QCoreApplication::translate("XmlFile", "błędny znacznik końcowy");
    case pugi::status_end_element_mismatch:
        return QCoreApplication::translate("XmlFile", "niezgodne znaczniki");
    case pugi::status_append_invalid_root:
    case pugi::status_no_document_element:
        return QCoreApplication::translate("XmlFile", "brak elementu głównego");
    default:
        return QCoreApplication::translate("XmlFile", "błąd odczytu");
    }
}

QString shown(const QString& fileName)
{
    return EscapedText(fileName);
}

// Streams pugixml's output into the save file and remembers the first failure's reason.
class TSaveFileWriter : public pugi::xml_writer
{
public:
    explicit TSaveFileWriter(QFileDevice& file) : m_file(file) {}
    void write(const void* data, size_t size) override
    {
        if (m_ok)
            m_ok = WriteWhole(m_file, static_cast<const char*>(data), static_cast<qint64>(size),
                              &m_reason);
    }
    bool ok() const { return m_ok; }
    QString reason() const { return m_reason; }

private:
    QFileDevice& m_file;
    bool m_ok = true;
    QString m_reason;
};

// The atomic replacement of fileName: write() fills the save file (false with its reason on
// failure). The commit syncs the file's data once before it takes the file's place; the
// folder's sync then makes that place durable too.
template <class Write> bool saveDurably(const QString& fileName, TFileError& error, Write&& write)
{
    RemoveSaveLeftovers(fileName);
    TAtomicFile file(fileName);
    const auto fail = [&](const QString& reason, int code) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(fileName, reason),
                 CannotSaveText(shown(fileName), code));
        return false;
    };
    QString reason;
    if (!file.Open(&reason))
        return fail(reason, errno);
    if (!write(file.Device(), reason)) {
        const int code = errno;
        file.Cancel();
        return fail(reason, code);
    }
    if (!file.Commit(&reason))
        return fail(reason, errno);
    if (!SyncFolderOf(fileName, &reason)) {
        setError(error, reason, CannotSaveText(shown(fileName), errno));
        return false;
    }
    return true;
}

} // namespace

unsigned XmlParseOptions(TXmlUse use)
{
    return use == TXmlUse::ReadOnly ? pugi::parse_default | pugi::parse_embed_pcdata
                                    : pugi::parse_default;
}

void InitXmlDocument(pugi::xml_document& doc)
{
    doc.reset();
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
}

TXmlBytes::~TXmlBytes()
{
    if (m_data)
        pugi::get_memory_deallocation_function()(m_data);
}

bool ReadXmlBytes(const QString& fileName, TXmlBytes& bytes, TFileError& error)
{
    const TFileKind kind = KindOfFile(fileName);
    if (kind == TFileKind::Folder) {
        setError(error, QStringLiteral("%1 is a folder, not a file").arg(fileName),
                 QCoreApplication::translate("XmlFile", "%1 jest folderem, nie plikiem")
                     .arg(shown(fileName)));
        return false;
    }
    QFile file;
    QString problem;
    if (!OpenRegularFile(file, fileName, &problem)) {
        const int code = errno;
        const bool special = kind == TFileKind::Other;
        setError(error, problem,
                 special ? QCoreApplication::translate("XmlFile", "%1 nie jest zwykłym plikiem")
                               .arg(shown(fileName))
                         : QCoreApplication::translate("XmlFile", "Nie można otworzyć pliku %1: %2")
                               .arg(shown(fileName), PolishSystemError(code)));
        return false;
    }
    // Read straight into a buffer that pugixml can take over, so the text is not copied again.
    const qint64 size = file.size();
    void* buffer = pugi::get_memory_allocation_function()(static_cast<size_t>(size) + 1);
    if (!buffer) {
        setError(error, QStringLiteral("Not enough memory to read %1").arg(fileName),
                 QCoreApplication::translate("XmlFile", "Za mało pamięci, by wczytać plik %1")
                     .arg(shown(fileName)));
        return false;
    }
    const qint64 read = size > 0 ? file.read(static_cast<char*>(buffer), size) : 0;
    if (read < 0) {
        const int code = errno;
        pugi::get_memory_deallocation_function()(buffer);
        setError(error, QStringLiteral("Cannot read %1: %2").arg(fileName, file.errorString()),
                 QCoreApplication::translate("XmlFile", "Nie można odczytać pliku %1: %2")
                     .arg(shown(fileName), PolishSystemError(code)));
        return false;
    }
    if (bytes.m_data)
        pugi::get_memory_deallocation_function()(bytes.m_data);
    bytes.m_data = buffer;
    bytes.m_size = static_cast<size_t>(read);
    return true;
}

bool LoadXmlBytes(pugi::xml_document& doc, TXmlBytes& bytes, const QString& fileName,
                  TFileError& error, TXmlUse use)
{
    doc.reset();
    void* buffer = std::exchange(bytes.m_data, nullptr);
    const size_t size = std::exchange(bytes.m_size, 0);
    const pugi::xml_parse_result result =
        doc.load_buffer_inplace_own(buffer, size, XmlParseOptions(use));
    // A well-formed file without a root element is an empty document; callers check the root.
    if (!result && result.status != pugi::status_no_document_element) {
        setError(error,
                 QStringLiteral("XML error in %1 at offset %2: %3")
                     .arg(fileName)
                     .arg(result.offset)
                     .arg(QString::fromUtf8(result.description())),
                 QCoreApplication::translate("XmlFile", "Błąd w pliku %1, bajt %2: %3")
                     .arg(shown(fileName))
                     .arg(result.offset)
                     .arg(polishParseStatus(result.status)));
        doc.reset();
        return false;
    }
    return true;
}

bool LoadXmlDocument(pugi::xml_document& doc, const QString& fileName, TFileError& error,
                     TXmlUse use)
{
    doc.reset();
    TXmlBytes bytes;
    return ReadXmlBytes(fileName, bytes, error) && LoadXmlBytes(doc, bytes, fileName, error, use);
}

bool LoadXmlDocument(pugi::xml_document& doc, const QString& fileName, QString* error, TXmlUse use)
{
    TFileError failure;
    const bool loaded = LoadXmlDocument(doc, fileName, failure, use);
    if (!loaded && error)
        *error = failure.message;
    return loaded;
}

bool SaveXmlDocument(const pugi::xml_document& doc, const QString& fileName, TFileError& error)
{
    return saveDurably(fileName, error, [&](QFileDevice& file, QString& reason) {
        TSaveFileWriter writer(file);
        doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
        reason = writer.reason();
        return writer.ok();
    });
}

bool SaveXmlText(std::string_view text, const QString& fileName, TFileError& error)
{
    return saveDurably(fileName, error, [&](QFileDevice& file, QString& reason) {
        return WriteWhole(file, text.data(), qint64(text.size()), &reason);
    });
}

bool SaveXmlDocument(const pugi::xml_document& doc, const QString& fileName, QString* error)
{
    TFileError failure;
    const bool saved = SaveXmlDocument(doc, fileName, failure);
    if (!saved && error)
        *error = failure.message;
    return saved;
}
