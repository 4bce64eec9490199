#include "editor/BasicDataRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

QStringList VideoFilePatterns()
{
    return {QStringLiteral("*.mp*"), QStringLiteral("*.vro"),  QStringLiteral("*.avi"),
            QStringLiteral("*.asf"), QStringLiteral("*.wmv"),  QStringLiteral("*.vob"),
            QStringLiteral("*.avs"), QStringLiteral("*.mov"),  QStringLiteral("*.divx"),
            QStringLiteral("*.mp4"), QStringLiteral("*.mts"),  QStringLiteral("*.3gp"),
            QStringLiteral("*.swf"), QStringLiteral("*.m2v"),  QStringLiteral("*.mkv"),
            QStringLiteral("*.flv"), QStringLiteral("*.wemb"), QStringLiteral("*.webm"),
            QStringLiteral("*.ts"),  QStringLiteral("*.m4v"),  QStringLiteral("*.mp4v"),
            QStringLiteral("*.ogg"), QStringLiteral("*.amv"),  QStringLiteral("*.rm"),
            QStringLiteral("*.m2t*")};
}

QString VideoFileFilter()
{
    return QCoreApplication::translate("BasicDataRules", "Pliki wideo (%1)")
        .arg(VideoFilePatterns().join(QLatin1Char(' ')));
}

bool IsVideoFileName(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    for (const QString& pattern : VideoFilePatterns()) {
        const QRegularExpression expression(
            QRegularExpression::wildcardToRegularExpression(pattern),
            QRegularExpression::CaseInsensitiveOption);
        if (expression.match(name).hasMatch())
            return true;
    }
    return false;
}

QStringList CodecChoices(const QStringList& decoders)
{
    QStringList choices;
    for (const QString& decoder : decoders)
        if (!decoder.trimmed().isEmpty())
            choices << decoder.trimmed();
    choices.sort(Qt::CaseInsensitive);
    choices.removeDuplicates();
    return choices;
}

TBasicDataTexts Trimmed(const TBasicDataTexts& texts)
{
    return {texts.Title.trimmed(), texts.LeftFileName.trimmed(), texts.RightFileName.trimmed(),
            texts.CodecName.trimmed()};
}
