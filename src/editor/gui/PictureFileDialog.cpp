#include "editor/gui/PictureFileDialog.h"

#include "core/Paths.h"
#include "scenario/StoredFileNames.h"

#include "core/FileName.h"
#include "core/FileSystem.h"
#include "widgets/FileDialog.h"

#include <QCoreApplication>

std::optional<QString> AskPictureFile(QWidget* parent, const QString& current)
{
    const QString resolved = current.isEmpty() ? QString() : ResolvePictureName(current);
    TFileDialog dialog(parent, QCoreApplication::translate("PictureFileDialog", "Grafika"),
                       TFileDialogMode::Open);
    dialog.setObjectName(QStringLiteral("dlgPicture"));
    dialog.SetNameFilters(QCoreApplication::translate(
        "PictureFileDialog", "Pliki graficzne (*.jpg *.jpeg *.gif *.bmp *.png *.ico)"));
    // A picture that is not there (a bare name outside Icons/) must not open the dialog in
    // whatever folder the program was started from.
    if (IsRegularFile(resolved))
        dialog.SelectFile(AbsoluteFileName(resolved));
    else
        dialog.SetFolder(GetProgramFolder() + QStringLiteral("Icons"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.SelectedFile();
}
