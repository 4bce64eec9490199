#include "screen/gui/PropertyChoosers.h"

#include "core/FileSystem.h"
#include "screen/gui/ScreenElementStyle.h"
#include "widgets/FileDialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFontDialog>
#include <QFontInfo>

namespace {

// The font dialog picks its style by name and, when the font names none, falls back to its
// first style ("Oblique" for DejaVu Sans): name the face the font resolves to ("Book").
QFont withStyleName(QFont font)
{
    font.setStyleName(QFontInfo(font).styleName());
    return font;
}

} // namespace

TPropertyChoosers TPropertyChoosers::Standard()
{
    TPropertyChoosers choosers;
    choosers.ChooseFile = [](QWidget* parent, const QString& title, const QString& current,
                             const QString& filter) -> std::optional<QString> {
        TFileDialog dialog(parent, title, TFileDialogMode::Open);
        dialog.setObjectName(QStringLiteral("dlgPropertyFile"));
        dialog.SetNameFilters(filter);
        if (IsRegularFile(current))
            dialog.SelectFile(current);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.SelectedFile();
    };
    choosers.ChooseFont = [](QWidget* parent,
                             const TScreenFont& current) -> std::optional<TScreenFont> {
        bool ok = false;
        const QFont chosen =
            QFontDialog::getFont(&ok, withStyleName(ScreenFont(current)), parent,
                                 QCoreApplication::translate("PropertyChoosers", "Czcionka"));
        if (!ok)
            return std::nullopt;
        return ScreenFontFrom(chosen, current.Color);
    };
    choosers.ChooseColor = [](QWidget* parent, int32_t current) -> std::optional<int32_t> {
        const QColor chosen = QColorDialog::getColor(
            ScreenColor(current), parent,
            QCoreApplication::translate("PropertyChoosers", "Kolor czcionki"));
        if (!chosen.isValid())
            return std::nullopt;
        return ScreenColorNumber(chosen);
    };
    return choosers;
}
