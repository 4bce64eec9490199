#pragma once
// A QR code painted dark on white, with the quiet zone of four modules a reader needs and
// whole pixels a module, as large as the widget allows. Nothing while it has no code.

#include "remote/RemotePanelLink.h"

#include <QWidget>
#include <optional>

class TQrCodeView final : public QWidget
{
public:
    explicit TQrCodeView(QWidget* parent = nullptr);

    void SetCode(std::optional<TQrCode> code);
    const std::optional<TQrCode>& Code() const { return m_code; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TQrCode> m_code;
};
