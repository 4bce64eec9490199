#include "editor/PreviewChase.h"

#include "core/FileLogMsg.h"

namespace {

constexpr int kPollMs = 10;
constexpr int kPollsPerStatus = 10;

} // namespace

TPreviewChase::TPreviewChase(TPreviewTransport& transport) : m_transport(transport)
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
}

TPreviewChase::~TPreviewChase()
{
    m_timer.stop();
}

bool TPreviewChase::Start(const TChaseSettings& settings, ITimecodeSource& source,
                          std::unique_ptr<ITimecodeSource> owned)
{
    Stop();
    const int64_t length = m_transport.FilmLength();
    if (length <= 0)
        return false;
    m_owned = std::move(owned);
    m_chase = std::make_unique<TShowChase>(settings, source, *this);
    m_chase->OnLog = [](const QString& line) { AppLog(QStringLiteral("Editor: ") + line); };
    m_chase->Start(length);
    m_polls = 0;
    m_timer.start(kPollMs);
    return true;
}

void TPreviewChase::Stop()
{
    if (!m_chase)
        return;
    m_timer.stop();
    m_chase.reset();
    m_owned.reset();
    m_transport.Stop();
    if (OnStatus)
        OnStatus();
}

void TPreviewChase::SetFilmTime(int64_t filmTime)
{
    if (m_chase)
        m_chase->SetFilmTime(filmTime);
}

void TPreviewChase::Poll()
{
    if (!m_chase)
        return;
    m_chase->Poll();
    if (++m_polls % kPollsPerStatus == 0 && OnStatus)
        OnStatus();
}

std::optional<TShowChaseStatus> TPreviewChase::Status() const
{
    if (!m_chase)
        return std::nullopt;
    return m_chase->Status();
}
