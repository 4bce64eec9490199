#include "timeline/TimeScale.h"

#include <cmath>

namespace {

int64_t roundToInt64(double x)
{
    const double r = std::nearbyint(x); // ties to even in the default rounding mode
    if (!(r > -9.2e18))
        return int64_t(-9.2e18);
    if (r > 9.2e18)
        return int64_t(9.2e18);
    return int64_t(r);
}

QString twoDigits(int64_t v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

} // namespace

void TTimeScale::SetScale(int64_t tickInterval, int tickSpacing)
{
    m_tickInterval = tickInterval < 10 ? 10 : tickInterval;
    m_tickSpacing = tickSpacing;
    derive();
}

int64_t TTimeScale::TimeToX(int64_t t) const
{
    return roundToInt64(double(t - m_timeFrom) / double(m_tickInterval) * m_tickSpacing *
                        (m_subTicks + 1));
}

int64_t TTimeScale::XToTime(int64_t x) const
{
    return m_timeFrom + roundToInt64(double(m_tickInterval) / double(IntervalPixels()) * x);
}

bool TTimeScale::ZoomIn()
{
    m_tickSpacing += 2;
    if (m_tickSpacing > kMaxSpacing) {
        if (m_tickInterval == 60000)
            m_tickInterval = 10000;
        else if (m_tickInterval == 3600000)
            m_tickInterval = 600000;
        else if (m_tickInterval >= 100)
            m_tickInterval /= 10;
        else {
            m_tickSpacing = kMaxSpacing;
            derive();
            return false;
        }
        m_tickSpacing = kMinSpacing;
    }
    derive();
    return true;
}

bool TTimeScale::ZoomOut()
{
    if (m_tickInterval >= kLargestInterval && m_tickSpacing - 2 < kMinSpacing)
        return false;
    m_tickSpacing -= 2;
    if (m_tickSpacing < kMinSpacing) {
        if (m_tickInterval == 10000)
            m_tickInterval = 60000;
        else if (m_tickInterval == 60000)
            m_tickInterval = 600000;
        else if (m_tickInterval == 600000)
            m_tickInterval = 3600000;
        else
            m_tickInterval *= 10;
        m_tickSpacing = kMaxSpacing;
    }
    derive();
    return true;
}

void TTimeScale::derive()
{
    const bool minuteOrHour = m_tickInterval == 60000 || m_tickInterval == 3600000;
    m_subTicks = minuteOrHour ? 5 : 9;
    if (m_tickInterval == 3600000)
        m_format = TTickFormat::HourMin;
    else if (m_tickInterval <= 100)
        m_format = TTickFormat::MinSecMillis;
    else
        m_format = TTickFormat::MinSec;
}

std::vector<TTick> TTimeScale::Ticks(int64_t width) const
{
    std::vector<TTick> ticks;
    int64_t t = m_timeFrom % m_tickInterval == 0
                    ? m_timeFrom
                    : (m_timeFrom / m_tickInterval + 1) * m_tickInterval;
    int64_t x = TimeToX(t);
    for (int64_t left = x - m_tickSpacing;; left -= m_tickSpacing) {
        ticks.push_back({left, XToTime(left), false});
        if (left < 0)
            break;
    }
    while (x <= width) {
        ticks.push_back({x, t, true});
        for (int i = 0; i < m_subTicks && x + m_tickSpacing <= width; ++i) {
            x += m_tickSpacing;
            ticks.push_back({x, XToTime(x), false});
        }
        t += m_tickInterval;
        x += m_tickSpacing;
    }
    return ticks;
}

QString FormatTickLabel(int64_t time, TTickFormat format)
{
    const int64_t ofDay = ((time % 86400000) + 86400000) % 86400000;
    const int64_t h = ofDay / 3600000, n = ofDay / 60000 % 60, s = ofDay / 1000 % 60;
    switch (format) {
    case TTickFormat::HourMin:
        return twoDigits(h) + QLatin1Char(':') + twoDigits(n);
    case TTickFormat::MinSecMillis:
        return twoDigits(n) + QLatin1Char(':') + twoDigits(s) + QLatin1Char('.') +
               QString::number(ofDay % 1000).rightJustified(3, QLatin1Char('0'));
    case TTickFormat::MinSec:
        break;
    }
    return twoDigits(n) + QLatin1Char(':') + twoDigits(s);
}
