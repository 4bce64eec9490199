#include "editor/gui/LiveOutputButton.h"

TLiveOutputButton::TLiveOutputButton(QWidget* parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("btLiveOutput"));
    setCheckable(true);
    setAccessibleName(tr("Sterowanie efektami"));
    setFocusPolicy(Qt::TabFocus);
    setStyleSheet(QStringLiteral(
        "QToolButton { padding: 3px 6px; border: 1px solid #454c55; border-radius: 3px;"
        " color: #9aa3ad; background: #31363d; }"
        "QToolButton:checked { color: #101214; background: #3fbf5f; border-color: #3fbf5f;"
        " font-weight: bold; }"));
    connect(this, &QToolButton::toggled, this, &TLiveOutputButton::showState);
    showState(false);
}

void TLiveOutputButton::showState(bool on)
{
    setText(on ? tr("Efekty: na żywo") : tr("Efekty: wył."));
    setToolTip(on ? tr("Efekty idą do urządzeń, gdy film gra. Kliknij, aby wyłączyć.")
                  : tr("Efekty nie idą do urządzeń. Kliknij, aby włączyć."));
    setAccessibleDescription(text());
}
