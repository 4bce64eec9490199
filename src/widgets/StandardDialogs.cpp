#include "widgets/StandardDialogs.h"

#include "core/Messages.h"

#include <QCoreApplication>

namespace {

const QString kOk = QStringLiteral("btnOk");
const QString kYes = QStringLiteral("btnYes");
const QString kNo = QStringLiteral("btnNo");
const QString kCancel = QStringLiteral("btnCancel");

void addYesNo(TDialogFrame& dialog)
{
    dialog.AddButton(QCoreApplication::translate("StandardDialogs", "Tak"), drYes, kYes);
    dialog.AddButton(QCoreApplication::translate("StandardDialogs", "Nie"), drNo, kNo);
}

std::optional<TGlyph> iconOfFlags(int flags)
{
    switch (flags & 0xf0) {
    case mbIconError:
        return TGlyph::Error;
    case mbIconQuestion:
        return TGlyph::Question;
    case mbIconWarning:
        return TGlyph::Warning;
    case mbIconInformation:
        return TGlyph::Information;
    default:
        return std::nullopt;
    }
}

} // namespace

std::unique_ptr<TMessageDialog> CreateMessageDialog(QWidget* parent, const QString& title,
                                                    const QString& text)
{
    auto dialog = std::make_unique<TMessageDialog>(parent, title, text);
    dialog->AddButton(QStringLiteral("Ok"), drOk, kOk);
    dialog->SetRejectResult(drOk);
    return dialog;
}

std::unique_ptr<TMessageDialog> CreateYesNoDialog(QWidget* parent, const QString& title,
                                                  const QString& text)
{
    auto dialog = std::make_unique<TMessageDialog>(
        parent, title, QStringLiteral("<FONT size=\"10\">") + text + QStringLiteral("</FONT>"));
    addYesNo(*dialog);
    dialog->SetRejectResult(0);
    return dialog;
}

std::unique_ptr<TTaskDialog> CreateErrorDialog(QWidget* parent, const QString& instruction,
                                               const QString& content, const QString& details)
{
    TTaskDialogContent text;
    text.title = QCoreApplication::translate("StandardDialogs", "Błąd");
    text.icon = TGlyph::Error;
    text.instruction = instruction;
    text.content = content;
    text.details = details;
    auto dialog = std::make_unique<TTaskDialog>(parent, text);
    dialog->AddButton(QStringLiteral("OK"), drOk, kOk);
    dialog->SetRejectResult(drOk);
    return dialog;
}

std::unique_ptr<TTaskDialog> CreateCheckBoxQuestion(QWidget* parent, const QString& title,
                                                    const QString& instruction,
                                                    const QString& content, const QString& details,
                                                    const QString& checkBoxText,
                                                    const QString& footer)
{
    TTaskDialogContent text{title,   TGlyph::Question, instruction, content,
                            details, checkBoxText,     footer};
    auto dialog = std::make_unique<TTaskDialog>(parent, text);
    addYesNo(*dialog);
    dialog->SetRejectResult(drNo);
    return dialog;
}

std::unique_ptr<TTaskDialog> CreateMessageBox(QWidget* parent, const QString& caption,
                                              const QString& text, int flags)
{
    TTaskDialogContent content;
    content.title = caption;
    content.icon = iconOfFlags(flags);
    content.content = text;
    auto dialog = std::make_unique<TTaskDialog>(parent, content);
    switch (flags & 0x0f) {
    case mbYesNo:
        addYesNo(*dialog);
        dialog->SetRejectResult(drNo);
        break;
    case mbYesNoCancel:
        addYesNo(*dialog);
        dialog->AddButton(QCoreApplication::translate("StandardDialogs", "Anuluj"), drCancel,
                          kCancel);
        dialog->SetRejectResult(drCancel);
        break;
    case mbOkCancel:
        dialog->AddButton(QStringLiteral("OK"), drOk, kOk);
        dialog->AddButton(QCoreApplication::translate("StandardDialogs", "Anuluj"), drCancel,
                          kCancel);
        dialog->SetRejectResult(drCancel);
        break;
    default:
        dialog->AddButton(QStringLiteral("OK"), drOk, kOk);
        dialog->SetRejectResult(drOk);
        break;
    }
    return dialog;
}
