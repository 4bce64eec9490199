/*
 * Draws a film's sound as one vertical line per pixel column, or a line of text while there is
 * nothing to draw. SetFilm gives the film to a loader and starts a timer; poll then shows the
 * loader's progress and, once it is done, drops it and passes the peaks to ShowPeaks or the reason
 * for failure to setStatus. An empty m_status sends paintEvent to the outline, so it may be empty
 * only while m_peaks is set.
 */
#include "editor/gui/WaveformLane.h"

#include "media/AudioPeakLoader.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QPainter>
#include <algorithm>
#include <thread>
#include <vector>

namespace {

constexpr int kLanePollMs = 100;
const QColor kLaneBackground(0x1d, 0x21, 0x26);
const QColor kLaneOutline(0x4a, 0x9f, 0xd8);
const QColor kLaneMiddle(0x3a, 0x40, 0x48);
const QColor kLaneText(0x9a, 0xa3, 0xad);

QString StatusOf(TPeakLoadState state)
{
    switch (state) {
    case TPeakLoadState::NoFile:
        return TWaveformLane::tr("Brak pliku filmu: nie ma czego pokazać");
    case TPeakLoadState::NoAudio:
        return TWaveformLane::tr("Film nie ma ścieżki dźwiękowej");
    case TPeakLoadState::Failed:
        return TWaveformLane::tr("Nie udało się odczytać dźwięku filmu");
    case TPeakLoadState::Working:
    case TPeakLoadState::Ready:
        break;
    }
    return QString();
}

// Half the machine's cores: the editor keeps playing its preview meanwhile.
int DecodeThreads()
{
    // hardware_concurrency gives 0 when the count is unknown, so the lower bound keeps one thread:
    // 0 gives 1, 12 gives 6, 32 gives 8.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u));
}

} // namespace

TWaveformLane::TWaveformLane(TTimeLineTimer* ruler, QWidget* parent)
    : QWidget(parent), m_ruler(ruler)
{
    setObjectName(QStringLiteral("pnlWaveform"));
    setAccessibleName(tr("Dźwięk filmu"));
    setFixedHeight(kHeight);
    // Qt no longer clears the background, so paintEvent has to fill the whole rect itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_poll.setInterval(kLanePollMs);
    connect(&m_poll, &QTimer::timeout, this, &TWaveformLane::poll);
    setStatus(tr("Brak filmu"));
}

TWaveformLane::~TWaveformLane() = default;

void TWaveformLane::SetFilm(const QString& film, const QString& cacheFolder)
{
    // A film whose load failed has neither loader nor peaks, so asking for it again starts a new
    // try.
    if (film == m_film && (m_loader || m_peaks))
        return;
    m_film = film;
    m_loader.reset(); // cancels the work for the film before
    m_peaks.reset();
    m_progress = 0;
    if (film.isEmpty()) {
        m_poll.stop();
        setStatus(tr("Brak filmu"));
        return;
    }
    m_loader = std::make_unique<TAudioPeakLoader>(film, cacheFolder, DecodeThreads());
    setStatus(tr("Wczytywanie dźwięku filmu…"));
    m_poll.start();
}

void TWaveformLane::ShowPeaks(std::shared_ptr<const TAudioPeaks> peaks)
{
    m_peaks = std::move(peaks);
    setStatus(m_peaks && !m_peaks->Base().empty() ? QString() : tr("Film nie ma dźwięku"));
}

void TWaveformLane::poll()
{
    if (!m_loader)
        return;
    const TPeakLoadState state = m_loader->State();
    if (state == TPeakLoadState::Working) {
        m_progress = m_loader->Progress();
        setStatus(tr("Wczytywanie dźwięku filmu… %1%").arg(static_cast<int>(m_progress * 100)));
        return;
    }
    m_poll.stop();
    // Taken before the loader goes; the shared pointer keeps the peaks alive after it.
    std::shared_ptr<const TAudioPeaks> peaks = m_loader->Peaks();
    m_loader.reset();
    if (state == TPeakLoadState::Ready)
        ShowPeaks(std::move(peaks));
    else
        setStatus(StatusOf(state));
}

void TWaveformLane::setStatus(const QString& text)
{
    m_status = text;
    setAccessibleDescription(text);
    update();
}

void TWaveformLane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kLaneBackground);
    // The ruler's scale, in this lane's pixels.
    const int left = m_ruler->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    const int width = m_ruler->width();
    const int middle = height() / 2;
    painter.setPen(kLaneMiddle);
    painter.drawLine(left, middle, left + width, middle);
    if (!m_status.isEmpty()) {
        // m_progress runs from 0 to 1: at 0.25 a ruler 800 wide gets a bar of 200 pixels.
        if (m_loader && m_progress > 0)
            painter.fillRect(QRect(left, height() - 3, static_cast<int>(width * m_progress), 3),
                             kLaneOutline);
        painter.setPen(kLaneText);
        painter.drawText(rect().adjusted(left + 6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         m_status);
        return;
    }
    // Measured over a million pixels, so that a rounding of 1 ms in XToTime changes the scale by
    // only a millionth of a ms per pixel.
    constexpr int64_t kFar = 1'000'000;
    const double from = static_cast<double>(m_ruler->XToTime(0));
    const double msPerPixel =
        static_cast<double>(m_ruler->XToTime(kFar) - m_ruler->XToTime(0)) / kFar;
    // At a height of 44 this is 20 / 127: a Max of 127 goes up 20 pixels from the middle row 22,
    // to row 2.
    const double scale = (height() / 2 - 2) / 127.0;
    std::vector<QLine> lines;
    lines.reserve(static_cast<size_t>(width));
    // Column x holds the times the ruler rounds to x, as it places ticks and sections.
    for (int x = 0; x < width; ++x) {
        // With from at 0 and 10 ms a pixel, column 3 covers 25 to 35 ms.
        const TPeak peak =
            m_peaks->Over(from + (x - 0.5) * msPerPixel, from + (x + 0.5) * msPerPixel);
        if (peak.Empty())
            continue;
        const int top = middle - static_cast<int>(peak.Max * scale);
        const int bottom = middle - static_cast<int>(peak.Min * scale);
        lines.emplace_back(left + x, top, left + x, bottom);
    }
    painter.setPen(kLaneOutline);
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}
