#pragma once
// The bar's switch of the live effect output, always in sight: it says whether the effects go
// out to the lights while the preview plays, and pressing it switches them on or off, like
// "Włącz sterowanie efektami" in the options pop-up it stays in step with.

#include <QToolButton>

class TLiveOutputButton final : public QToolButton
{
    Q_OBJECT

public:
    explicit TLiveOutputButton(QWidget* parent = nullptr);

private:
    void showState(bool on);
};
