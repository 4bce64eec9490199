#include "core/Messages.h"

#include "core/FileName.h"
#include "core/MemRegistry.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdio>

namespace {

void writeLine(const QString& title, const QString& text)
{
    const QByteArray line =
        (PlainTextOf(title) + QLatin1String(": ") + PlainTextOf(text) + QLatin1Char('\n')).toUtf8();
    std::fputs(line.constData(), stderr);
}

void writeDetails(const QString& content, const QString& details)
{
    for (const QString& part : {content, details}) {
        if (!part.isEmpty())
            std::fputs((PlainTextOf(part) + QLatin1Char('\n')).toUtf8().constData(), stderr);
    }
}

// Used when no window is there to ask: every message goes to standard error and every
// question gets the answer that changes nothing (No, Cancel).
class TStderrPresenter : public IMessagePresenter
{
public:
    void ShowNotice(const QString& title, const QString& text) override { writeLine(title, text); }
    void ShowMessageDialog(const QString& title, const QString& text) override
    {
        writeLine(title, text);
    }
    bool AskYesNo(const QString& title, const QString& text) override
    {
        writeLine(title, text);
        return false;
    }
    int ShowErrorDialog(QObject*, const QString& instruction, const QString& content,
                        const QString& details) override
    {
        writeLine(QCoreApplication::translate("Messages", "Błąd"), instruction);
        writeDetails(content, details);
        return drOk;
    }
    int AskWithCheckBox(QObject*, const QString& title, const QString& instruction,
                        const QString& content, const QString& details, const QString&,
                        const QString&, bool& ticked) override
    {
        writeLine(title, instruction);
        writeDetails(content, details);
        ticked = false;
        return drNo;
    }
    int ShowMessageBox(const QString& caption, const QString& text, int flags) override
    {
        writeLine(caption, text);
        switch (flags & 0x0F) {
        case mbYesNo:
            return drNo;
        case mbOkCancel:
        case mbYesNoCancel:
            return drCancel;
        default:
            return drOk;
        }
    }
};

TStderrPresenter g_stderrPresenter;
IMessagePresenter* g_presenter = nullptr;

IMessagePresenter& presenter()
{
    return g_presenter ? *g_presenter : g_stderrPresenter;
}

} // namespace

QString EscapedText(const QString& text)
{
    return ReadableText(text).toHtmlEscaped();
}

QString PlainTextOf(const QString& markup)
{
    static const QRegularExpression lineBreak(QStringLiteral("<(br|hr)\\b[^>]*>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = markup;
    text.replace(lineBreak, QStringLiteral("\n"));
    text.remove(tag);
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

IMessagePresenter* SetMessagePresenter(IMessagePresenter* presenter)
{
    IMessagePresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

void ShowNotice(const QString& title, const QString& text)
{
    if (!text.isEmpty())
        presenter().ShowNotice(title, text);
}

void ShowMessageDialog(const QString& title, const QString& text)
{
    presenter().ShowMessageDialog(title, text);
}

bool AskYesNo(const QString& title, const QString& text)
{
    return presenter().AskYesNo(title, text);
}

int ShowErrorDialog(QObject* owner, const QString& instruction, const QString& content,
                    const QString& details)
{
    return presenter().ShowErrorDialog(owner, instruction, content, details);
}

int AskWithCheckBox(QObject* owner, const QString& title, const QString& instruction,
                    const QString& content, const QString& details, const QString& checkBoxText,
                    const QString& footer, bool& ticked)
{
    return presenter().AskWithCheckBox(owner, title, instruction, content, details, checkBoxText,
                                       footer, ticked);
}

int ShowMessageBox(const QString& text, int flags)
{
    return presenter().ShowMessageBox(QString::fromLatin1(kApplicationTitle), text, flags);
}

int AskYesNoBox(const QString& text)
{
    return ShowMessageBox(text, mbYesNo + mbIconQuestion);
}
