#include "screen/gui/PropertyChoosers.h"

#include "screen/gui/ScreenElementStyle.h"
#include "widgets/FileDialogLocale.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>

TPropertyChoosers TPropertyChoosers::Standard()
{
    TPropertyChoosers choosers;
    choosers.ChooseFile = [](QWidget* parent, const QString& title, const QString& current,
                             const QString& filter) -> std::optional<QString> {
        const QFileInfo info(current);
        QFileDialog dialog(parent, title, info.isFile() ? info.absolutePath() : QString(), filter);
        dialog.setObjectName(QStringLiteral("dlgPropertyFile"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Without QDir::CaseSensitive the patterns match whatever the letters' case.
        dialog.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs);
        UseProgramLocale(dialog);
        if (info.isFile())
            dialog.selectFile(info.absoluteFilePath());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    };
    choosers.ChooseFont = [](QWidget* parent,
                             const TScreenFont& current) -> std::optional<TScreenFont> {
        bool ok = false;
        const QFont chosen =
            QFontDialog::getFont(&ok, ScreenFont(current), parent, QStringLiteral("Czcionka"));
        if (!ok)
            return std::nullopt;
        return ScreenFontFrom(chosen, current.Color);
    };
    choosers.ChooseColor = [](QWidget* parent, int32_t current) -> std::optional<int32_t> {
        const QColor chosen =
            QColorDialog::getColor(ScreenColor(current), parent, QStringLiteral("Kolor czcionki"));
        if (!chosen.isValid())
            return std::nullopt;
        return ScreenColorNumber(chosen);
    };
    return choosers;
}
