#include "core/XmlFile.h"

#include "core/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Streams pugixml's output into the save file and remembers the first failure's reason.
class TSaveFileWriter : public pugi::xml_writer
{
public:
    explicit TSaveFileWriter(QSaveFile& file) : m_file(file) {}
    void write(const void* data, size_t size) override
    {
        if (m_ok)
            m_ok = WriteWhole(m_file, static_cast<const char*>(data), static_cast<qint64>(size),
                              &m_reason);
    }
    bool ok() const { return m_ok; }
    QString reason() const { return m_reason; }

private:
    QSaveFile& m_file;
    bool m_ok = true;
    QString m_reason;
};

} // namespace

void InitXmlDocument(pugi::xml_document& doc)
{
    doc.reset();
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
}

bool LoadXmlDocument(pugi::xml_document& doc, const QString& fileName, QString* error)
{
    doc.reset();
    const QFileInfo info(fileName);
    if (info.isDir()) {
        setError(error, QStringLiteral("%1 is a folder, not a file").arg(fileName));
        return false;
    }
    QFile file;
    QString problem;
    if (!OpenRegularFile(file, fileName, &problem)) {
        setError(error, problem);
        return false;
    }
    // Read straight into a buffer that pugixml takes over, so the text is not copied again.
    const qint64 size = file.size();
    void* buffer = pugi::get_memory_allocation_function()(static_cast<size_t>(size) + 1);
    if (!buffer) {
        setError(error, QStringLiteral("Not enough memory to read %1").arg(fileName));
        return false;
    }
    const qint64 read = size > 0 ? file.read(static_cast<char*>(buffer), size) : 0;
    if (read < 0) {
        pugi::get_memory_deallocation_function()(buffer);
        setError(error, QStringLiteral("Cannot read %1: %2").arg(fileName, file.errorString()));
        return false;
    }
    const pugi::xml_parse_result result =
        doc.load_buffer_inplace_own(buffer, static_cast<size_t>(read));
    // A well-formed file without a root element is an empty document; callers check the root.
    if (!result && result.status != pugi::status_no_document_element) {
        setError(error, QStringLiteral("XML error in %1 at offset %2: %3")
                            .arg(fileName)
                            .arg(result.offset)
                            .arg(QString::fromUtf8(result.description())));
        doc.reset();
        return false;
    }
    return true;
}

bool SaveXmlDocument(const pugi::xml_document& doc, const QString& fileName, QString* error)
{
    RemoveSaveLeftovers(fileName);
    QSaveFile file(fileName);
    // Unbuffered: pugixml buffers its output itself, and a failed write reports at once.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString()));
        return false;
    }
    TSaveFileWriter writer(file);
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    if (!writer.ok()) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(fileName, writer.reason()));
        file.cancelWriting();
        return false;
    }
    // The commit syncs the file's data once before it takes the file's place; the folder's
    // sync then makes that place durable too.
    if (!file.commit()) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString()));
        return false;
    }
    return SyncFolderOf(fileName, error);
}
