#pragma once
// The film's sound under the ruler: the outline of the left film's first audio track, drawn
// on the ruler's time scale at whatever zoom it shows. The peaks come from a loader working
// off the main thread; while it works the lane shows how far it got, and a lane that goes
// (the editor closing) stops it.

#include "media/AudioPeaks.h"

#include <QTimer>
#include <QWidget>
#include <memory>

class TAudioPeakLoader;
class TTimeLineTimer;

class TWaveformLane final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 44;

    TWaveformLane(TTimeLineTimer* ruler, QWidget* parent = nullptr);
    ~TWaveformLane() override;

    // Starts getting the film's peaks unless this film is already shown or on its way; an
    // empty name clears the lane.
    void SetFilm(const QString& film, const QString& cacheFolder);
    // The peaks to draw, as the loader gives them.
    void ShowPeaks(std::shared_ptr<const TAudioPeaks> peaks);
    const TAudioPeaks* Peaks() const { return m_peaks.get(); }
    // What the lane says instead of the outline ("" when it draws one).
    QString StatusText() const { return m_status; }
    bool Loading() const { return m_loader != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void poll();
    void setStatus(const QString& text);

    TTimeLineTimer* m_ruler;
    std::unique_ptr<TAudioPeakLoader> m_loader;
    QString m_film;
    std::shared_ptr<const TAudioPeaks> m_peaks;
    QString m_status;
    double m_progress = 0;
    QTimer m_poll;
};
