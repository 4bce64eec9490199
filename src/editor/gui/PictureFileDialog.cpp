#include "editor/gui/PictureFileDialog.h"

#include "core/Paths.h"
#include "scenario/StoredFileNames.h"

#include <QFileDialog>
#include <QFileInfo>

std::optional<QString> AskPictureFile(QWidget* parent, const QString& current)
{
    const QString resolved = current.isEmpty() ? QString() : ResolvePictureName(current);
    const QFileInfo info(resolved);
    // A picture that is not there (a bare name outside Icons/) must not open the dialog in
    // whatever folder the program was started from.
    const QString folder =
        info.isFile() ? info.absolutePath() : GetProgramFolder() + QStringLiteral("Icons");
    QFileDialog dialog(parent, QStringLiteral("Grafika"), folder,
                       QStringLiteral("Pliki graficzne (*.jpg *.jpeg *.gif *.bmp *.png *.ico)"));
    dialog.setObjectName(QStringLiteral("dlgPicture"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (info.isFile())
        dialog.selectFile(info.absoluteFilePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}
