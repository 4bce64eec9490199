#pragma once
// The Art-Net engine as the output of a show.

#include "artnet/ArtNetThread.h"
#include "show/ShowOutput.h"

class TArtNetShowOutput final : public IShowOutput
{
public:
    explicit TArtNetShowOutput(TArtNetThread& engine) : m_engine(engine) {}

    void SetPlaying(bool playing) override { m_engine.SetPlaying(playing); }
    void ResetOutput() override { m_engine.ResetOutput(); }
    void SetSections(TSectionList sections) override { m_engine.SetSections(std::move(sections)); }
    void SetFilmTime(int64_t filmTime) override { m_engine.SetFilmTime(filmTime); }
    void SetPaused(bool paused) override { m_engine.SetPaused(paused); }

private:
    TArtNetThread& m_engine;
};
