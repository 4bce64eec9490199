#pragma once
// The message and question functions every part of the program uses. They forward to an
// installable presenter: the desktop program installs Qt dialogs, the command-line tool a
// presenter that writes to standard error, tests one that records calls and scripts answers.
// All functions are called on the main thread.
//
// Message texts are simple markup (bold, font size, <br />, <hr />); a line break (CR, LF or
// CR LF) in a text shows as a line break. Text that comes from a file or the system (a file
// name, an error of the system) goes in through EscapedText, so it shows as typed.

#include <QObject>
#include <QString>

// Button results, numbered as the classic message-box results.
enum TDialogResult : int
{
    drOk = 1,
    drCancel = 2,
    drYes = 6,
    drNo = 7,
};

// Button sets and icons of ShowMessageBox, as message-box flags (buttons + icon).
enum TMessageBoxFlags : int
{
    mbOk = 0,
    mbOkCancel = 1,
    mbYesNoCancel = 3,
    mbYesNo = 4,
    mbIconError = 16,
    mbIconQuestion = 32,
    mbIconWarning = 48,
    mbIconInformation = 64,
};

class IMessagePresenter
{
public:
    virtual ~IMessagePresenter() = default;
    virtual void ShowNotice(const QString& title, const QString& text) = 0;
    virtual void ShowMessageDialog(const QString& title, const QString& text) = 0;
    virtual bool AskYesNo(const QString& title, const QString& text) = 0;
    virtual int ShowErrorDialog(QObject* owner, const QString& instruction, const QString& content,
                                const QString& details) = 0;
    virtual int AskWithCheckBox(QObject* owner, const QString& title, const QString& instruction,
                                const QString& content, const QString& details,
                                const QString& checkBoxText, const QString& footer,
                                bool& ticked) = 0;
    virtual int ShowMessageBox(const QString& caption, const QString& text, int flags) = 0;
};

// The text with the characters markup would read (<, >, &, ") escaped.
QString EscapedText(const QString& text);
// The text a markup text shows, for a terminal: line breaks for <br /> and <hr />, no tags,
// the escapes read back.
QString PlainTextOf(const QString& markup);

// Installs the presenter (not owned) and returns the one it replaces. nullptr restores the
// built-in presenter, which writes every message to standard error and answers No.
IMessagePresenter* SetMessagePresenter(IMessagePresenter* presenter);

// An empty text shows nothing.
void ShowNotice(const QString& title, const QString& text);
void ShowMessageDialog(const QString& title, const QString& text);
bool AskYesNo(const QString& title, const QString& text);
int ShowErrorDialog(QObject* owner, const QString& instruction, const QString& content,
                    const QString& details = QString());
// ticked is set to the state of the check box whichever button closed the dialog.
int AskWithCheckBox(QObject* owner, const QString& title, const QString& instruction,
                    const QString& content, const QString& details, const QString& checkBoxText,
                    const QString& footer, bool& ticked);
// Caption is the application title ("Kinetra").
int ShowMessageBox(const QString& text, int flags);
int AskYesNoBox(const QString& text);
