#pragma once
// The message functions shown with the program's own Qt dialogs and notifications. Install
// it with SetMessagePresenter once the application object exists.

#include "widgets/NoticeBox.h"

#include "core/Messages.h"

#include <memory>

class QWidget;

class TQtMessagePresenter : public IMessagePresenter
{
public:
    TQtMessagePresenter();
    ~TQtMessagePresenter() override;

    void ShowNotice(const QString& title, const QString& text) override;
    void ShowMessageDialog(const QString& title, const QString& text) override;
    bool AskYesNo(const QString& title, const QString& text) override;
    int ShowErrorDialog(QObject* owner, const QString& instruction, const QString& content,
                        const QString& details) override;
    int AskWithCheckBox(QObject* owner, const QString& title, const QString& instruction,
                        const QString& content, const QString& details, const QString& checkBoxText,
                        const QString& footer, bool& ticked) override;
    int ShowMessageBox(const QString& caption, const QString& text, int flags) override;

    const TNoticeBox* NoticeBox() const { return m_notices.get(); }

private:
    std::unique_ptr<TNoticeBox> m_notices; // created at the first notice
};

// The window a dialog is centred on: the owner when it is a widget, else the active window;
// for a pop-up, the window it belongs to.
QWidget* DialogOwner(QObject* owner);
