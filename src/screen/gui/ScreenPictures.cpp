#include "screen/gui/ScreenPictures.h"

#include "screen/gui/ScreenButton.h"
#include "screen/gui/ScreenImage.h"

#include "core/FileSystem.h"
#include "core/Messages.h"
#include "screen/ScreenElement.h"
#include "widgets/PictureFile.h"
#include "widgets/Theme.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace {

enum class TLoad
{
    Missing,
    Loaded,
    Failed
};

TLoad loadPicture(const QString& fileName, QPixmap& picture)
{
    const QString file = fileName.trimmed();
    if (file.isEmpty() || !IsRegularFile(file))
        return TLoad::Missing;
    const QImage image = ReadPictureFile(file, true);
    if (image.isNull())
        return TLoad::Failed;
    picture = QPixmap::fromImage(image);
    return TLoad::Loaded;
}

void reportIcon(const QString& caption)
{
    ShowNotice(QCoreApplication::translate("ScreenPictures", "Przycisk %1").arg(caption),
               QCoreApplication::translate("ScreenPictures", "Błąd wczytywania pliku ikonki"));
}

void reportPicture()
{
    ShowNotice(QCoreApplication::translate("ScreenPictures", "Grafika"),
               QCoreApplication::translate("ScreenPictures", "Błąd wczytywania pliku obrazka"));
}

} // namespace

void SetButtonIcon(TScreenButton& button, const QString& fileName, bool report)
{
    QPixmap icon;
    switch (loadPicture(fileName, icon)) {
    case TLoad::Loaded:
        button.SetIcon(icon);
        break;
    case TLoad::Failed:
        if (report)
            reportIcon(button.text());
        break;
    case TLoad::Missing:
        break;
    }
}

void SetImagePicture(TScreenImage& image, const QString& fileName, bool report)
{
    QPixmap picture;
    switch (loadPicture(fileName, picture)) {
    case TLoad::Loaded:
        image.SetPicture(picture);
        break;
    case TLoad::Failed:
        if (report)
            reportPicture();
        break;
    case TLoad::Missing:
        break;
    }
}

void ReportUnreadablePicture(const TScreenElement& element)
{
    if (!HasAction(element.Kind))
        return;
    QPixmap picture;
    if (loadPicture(element.PictureFileName, picture) != TLoad::Failed)
        return;
    if (element.Kind == TScreenElementKind::Button)
        reportIcon(element.Caption);
    else
        reportPicture();
}

QPixmap ImagePlaceholder()
{
    QPixmap picture(128, 104);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line = Theme::kMutedText;
    p.setPen(QPen(line, 2, Qt::DashLine));
    p.setBrush(Theme::kPanel);
    p.drawRoundedRect(QRectF(2, 2, 124, 100), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    p.drawEllipse(QPointF(88, 32), 9, 9); // the sun
    QPainterPath hills;
    hills.moveTo(14, 86);
    hills.lineTo(46, 48);
    hills.lineTo(68, 72);
    hills.lineTo(84, 58);
    hills.lineTo(114, 86);
    hills.closeSubpath();
    p.drawPath(hills);
    return picture;
}
