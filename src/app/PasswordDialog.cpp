#include "app/PasswordDialog.h"

#include "core/Messages.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// The input shows "*" for every character typed, whatever the platform style would draw.
class TStarPasswordStyle : public QProxyStyle
{
public:
    TStarPasswordStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TTaskDialogContent passwordContent()
{
    TTaskDialogContent content;
    content.title = QCoreApplication::translate("PasswordDialog", "Zabezpieczenie");
    content.icon = TGlyph::Shield;
    content.instruction = QCoreApplication::translate("PasswordDialog", "Wprowadź hasło:");
    content.footer = QCoreApplication::translate(
        "PasswordDialog", "Wejście do tej opcji zostało zabezpieczone hasłem");
    return content;
}

} // namespace

TPasswordDialog::TPasswordDialog(QWidget* parent) : TTaskDialog(parent, passwordContent())
{
    setObjectName(QStringLiteral("kinetraDialog"));
    m_edPassword = new QLineEdit(this);
    m_edPassword->setObjectName(QStringLiteral("edPassword"));
    m_edPassword->setEchoMode(QLineEdit::Password);
    m_edPassword->setAccessibleName(tr("Hasło"));
    auto* style = new TStarPasswordStyle;
    style->setParent(m_edPassword);
    m_edPassword->setStyle(style);
    AddInputWidget(m_edPassword);
    AddButton(QStringLiteral("OK"), drOk, QStringLiteral("btnOk"));
    SetRejectResult(0);
}

std::optional<QString> TPasswordDialog::AskPassword()
{
    m_edPassword->clear();
    m_edPassword->setFocus();
    if (exec() != drOk)
        return std::nullopt;
    return m_edPassword->text();
}
