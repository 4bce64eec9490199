#include "app/resources/SplashPicture.h"

#include "widgets/Theme.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <array>

namespace {

void drawFilmStrip(QPainter& p, int top)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x18, 0x1b, 0x1f));
    p.drawRect(0, top, kSplashWidth, 34);
    p.setBrush(QColor(0x05, 0x05, 0x05));
    for (int x = 8; x < kSplashWidth; x += 22) {
        p.drawRoundedRect(x, top + 4, 12, 7, 2, 2);
        p.drawRoundedRect(x, top + 23, 12, 7, 2, 2);
    }
}

// Channel levels of an imaginary show (seats, wind, water, scent, light), in the band
// between the subtitle and the lower film strip so they never cross the text.
void drawLevels(QPainter& p)
{
    constexpr std::array<int, 16> levels{35, 55, 27, 65, 48, 20, 75, 60,
                                         32, 44, 70, 15, 52, 38, 62, 29};
    const int base = 300, width = 18, gap = 8;
    const int left = (kSplashWidth - int(levels.size()) * (width + gap) + gap) / 2;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int x = left + int(i) * (width + gap);
        QLinearGradient bar(0, base - levels[i], 0, base);
        bar.setColorAt(0, Theme::kAccent.lighter(140));
        bar.setColorAt(1, Theme::kAccent.darker(220));
        p.setBrush(bar);
        p.drawRoundedRect(x, base - levels[i], width, levels[i], 3, 3);
    }
}

} // namespace

QPixmap DrawSplashPicture()
{
    QPixmap picture(kSplashWidth, kSplashHeight);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    drawFilmStrip(p, 0);
    drawFilmStrip(p, kSplashHeight - 34);
    p.setOpacity(0.35);
    drawLevels(p);
    p.setOpacity(1.0);

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    title.setPixelSize(64);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(title);
    p.setPen(Theme::kText);
    p.drawText(QRect(0, 96, kSplashWidth, 90), Qt::AlignCenter, QStringLiteral("Kinetra"));

    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(17);
    p.setFont(subtitle);
    p.setPen(Theme::kAccent.lighter(125));
    p.drawText(QRect(0, 186, kSplashWidth, 30), Qt::AlignCenter,
               QCoreApplication::translate("SplashPicture",
                                           "Seanse filmowe z efektami sterowanymi przez DMX"));

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(Theme::kMutedText);
    p.drawText(QRect(0, 312, kSplashWidth - 16, 24), Qt::AlignRight | Qt::AlignVCenter,
               QCoreApplication::translate("SplashPicture", "Uruchamianie…"));
    return picture;
}
