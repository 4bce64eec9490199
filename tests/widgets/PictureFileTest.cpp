// Pictures read by names that are not UTF-8, in a folder whose name is not UTF-8 either.

#include "widgets/PictureFile.h"
#include "core/FileName.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray pictureBytes(const char* format)
{
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

class PictureFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = QFile::encodeName(m_dir.path()) + "/\xff\xfe-ikony";
        ASSERT_EQ(::mkdir(m_folder.constData(), 0700), 0);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder.toStdString()); }
    QString write(const QByteArray& name, const QByteArray& content) const
    {
        const QByteArray path = m_folder + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
        ::close(fd);
        return DecodeFileName(path);
    }

    QTemporaryDir m_dir;
    QByteArray m_folder;
};

TEST_F(PictureFileTest, ReadsPicturesByTheirExactNames)
{
    const std::pair<const char*, const char*> pictures[] = {
        {"\xe9-przycisk.png", "PNG"}, {"ikona.BMP", "BMP"}, {"bez-rozszerzenia", "PNG"}};
    for (const auto& [name, format] : pictures) {
        const QImage image = ReadPictureFile(write(name, pictureBytes(format)));
        EXPECT_EQ(image.size(), QSize(5, 3)) << name;
        if (!image.isNull()) {
            EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red)) << name;
        }
    }
}

TEST_F(PictureFileTest, WhatIsNoPictureGivesANullImage)
{
    const QByteArray fifo = m_folder + "/rura.png";
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    EXPECT_TRUE(ReadPictureFile(DecodeFileName(fifo)).isNull()) << "a FIFO, without blocking";
    EXPECT_TRUE(ReadPictureFile(write("zepsuty.png", "not a picture")).isNull());
    EXPECT_TRUE(ReadPictureFile(DecodeFileName(m_folder + "/brak.png")).isNull());
    EXPECT_TRUE(ReadPictureFile(DecodeFileName(m_folder)).isNull()) << "a folder";
    EXPECT_TRUE(ReadPictureFile(QString()).isNull());
}

} // namespace
