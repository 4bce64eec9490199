#include "widgets/PictureFile.h"

#include "core/SafeFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

QImage ReadPictureFile(const QString& fileName, bool autoTransform)
{
    QFile file;
    if (fileName.isEmpty() || !OpenRegularFile(file, fileName, nullptr))
        return {};
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot > fileName.lastIndexOf(u'/'))
        reader.setFormat(fileName.mid(dot + 1).toLower().toLatin1());
    reader.setAutoTransform(autoTransform);
    return reader.read();
}
