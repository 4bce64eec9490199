// The .ts files of translations/ against the sources: a text shown untranslated fails here,
// whether its translation is missing, unfinished or the text is new in the sources.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <string>

namespace {

const QString kTree = QStringLiteral(KINETRA_SOURCE_TREE);

// The source texts of the file's messages that have no finished, non-empty translation, one
// a line.
std::string untranslated(const QString& tsFile)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return "cannot read " + tsFile.toStdString();
    QStringList found;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!type.isEmpty() || text.trimmed().isEmpty())
                found << source + QStringLiteral(" (") +
                             (type.isEmpty() ? QStringLiteral("empty") : type) + QLatin1Char(')');
        }
    }
    if (xml.hasError())
        found << tsFile + QStringLiteral(": ") + xml.errorString();
    return found.join(QLatin1Char('\n')).toStdString();
}

QStringList tsFiles()
{
    QStringList files;
    for (const QString& name :
         QDir(kTree + QStringLiteral("/translations")).entryList({QStringLiteral("*.ts")}))
        files << kTree + QStringLiteral("/translations/") + name;
    return files;
}

TEST(Translations, EveryMessageIsTranslatedAndFinished)
{
    const QStringList files = tsFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files)
        EXPECT_EQ(untranslated(file), "") << file.toStdString();
}

// lupdate over each library's folder, into a copy of its file: a text the file lacks comes
// out unfinished, one the sources no longer have as vanished.
TEST(Translations, TheSourcesHoldNoTextTheFilesLack)
{
    const QString lupdate = QStringLiteral(KINETRA_LUPDATE_PROGRAM);
    if (lupdate.isEmpty())
        GTEST_SKIP() << "lupdate not found (Debian qt6-l10n-tools): the sources are not checked";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QStringList libraries =
        QDir(kTree + QStringLiteral("/src")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(libraries.isEmpty());
    for (const QString& library : libraries) {
        const QString name = library + QStringLiteral("_en.ts");
        const QString copy = scratch.filePath(name);
        QFile::copy(kTree + QStringLiteral("/translations/") + name, copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess run;
        run.start(lupdate,
                  {QStringLiteral("-silent"), QStringLiteral("-I"), kTree + QStringLiteral("/src"),
                   kTree + QStringLiteral("/src/") + library, QStringLiteral("-ts"), copy,
                   QStringLiteral("-source-language"), QStringLiteral("pl_PL"),
                   QStringLiteral("-target-language"), QStringLiteral("en")});
        ASSERT_TRUE(run.waitForFinished(120000)) << library.toStdString();
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        if (QFile::exists(copy)) {
            EXPECT_EQ(untranslated(copy), "")
                << library.toStdString() << ": refresh with `make translations` and translate";
        }
    }
}

} // namespace
