#include "widgets/Theme.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace {

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, Theme::kWindow);
    p.setColor(QPalette::WindowText, Theme::kText);
    p.setColor(QPalette::Base, Theme::kPanel);
    p.setColor(QPalette::AlternateBase, Theme::kRaised);
    p.setColor(QPalette::Text, Theme::kText);
    p.setColor(QPalette::Button, Theme::kRaised);
    p.setColor(QPalette::ButtonText, Theme::kText);
    p.setColor(QPalette::Highlight, Theme::kAccent);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, Theme::kRaised);
    p.setColor(QPalette::ToolTipText, Theme::kText);
    p.setColor(QPalette::PlaceholderText, Theme::kMutedText);
    p.setColor(QPalette::Link, Theme::kAccent);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, Theme::kMutedText.darker(130));
    return p;
}

// Object names select the parts; every dialog and the main window share these rules.
const char* const kStyleSheet = R"(
QDialog#kinetraDialog { background: #1d2024; border: 1px solid #454c55; }
QWidget#dialogCaption { background: #262a30; }
QLabel#dialogTitle { font-size: 12pt; font-weight: bold; }
QLabel#instruction { font-size: 12pt; font-weight: bold; color: #e8eaed; }
QLabel#footer { color: #9aa3ad; }
QWidget#footerBar { background: #262a30; border-top: 1px solid #454c55; }
QPushButton { background: #31363d; border: 1px solid #454c55; border-radius: 4px;
              padding: 6px 18px; min-width: 72px; font-size: 10pt; }
QPushButton:hover { background: #3a4048; border-color: #4a9fd8; }
QPushButton:pressed { background: #2a2e34; }
QPushButton:default { border-color: #4a9fd8; }
QPushButton:disabled { color: #6b737c; }
QToolButton#expander { background: transparent; border: none; color: #4a9fd8; padding: 2px 0; }
QLineEdit { background: #262a30; border: 1px solid #454c55; border-radius: 3px;
            padding: 5px; selection-background-color: #4a9fd8; }
QLineEdit:focus { border-color: #4a9fd8; }
QCheckBox { spacing: 8px; }
QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid #7a838d; border-radius: 3px;
                       background: #262a30; }
QCheckBox::indicator:hover { border-color: #4a9fd8; }
QCheckBox::indicator:checked { background: #4a9fd8; border-color: #4a9fd8; }
QRadioButton { spacing: 8px; }
QRadioButton::indicator { width: 14px; height: 14px; border: 1px solid #7a838d; border-radius: 8px;
                          background: #262a30; }
QRadioButton::indicator:hover { border-color: #4a9fd8; }
QRadioButton::indicator:checked {
    background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
                                stop: 0 #4a9fd8, stop: 0.6 #4a9fd8, stop: 0.65 #262a30); }
QToolButton[captionButton="true"] { background: transparent; border: none; }
QToolButton[captionButton="true"]:hover { background: #3a4048; }
QToolButton#captionClose { background: transparent; border: none; }
QToolButton#btnClose:hover, QToolButton#captionClose:hover { background: #c0392b; }
QWidget#AdvToolBarPager1 { background: #1d2024; border-bottom: 1px solid #454c55; }
QLabel#caption { font-size: 13pt; font-weight: bold; color: #e8eaed; }
QFrame#AdvPreviewMenu1 { background: #262a30; border: 1px solid #454c55; }
QWidget#menuEntries { background: #262a30; }
QWidget#recentPane { background: #1d2024; border-left: 1px solid #454c55; }
QLabel#recentHeader { font-weight: bold; color: #9aa3ad; padding: 8px 10px 6px 10px;
                      border-bottom: 1px solid #454c55; }
QWidget#menuSeparator { background: #3a4048; margin: 0 12px; }
)";

} // namespace

namespace Theme {

void Apply(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(darkPalette());
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
    app.setStyleSheet(QString::fromLatin1(kStyleSheet));
}

} // namespace Theme

QColor ColorFromBgr(int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    return QColor(int(bits & 0xff), int((bits >> 8) & 0xff), int((bits >> 16) & 0xff));
}
