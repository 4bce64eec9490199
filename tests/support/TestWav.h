#pragma once
// A film of sound alone that the tests write themselves: a WAV file, stereo 16-bit PCM at
// kTestWavRate, a faint tone with one full-scale burst of 100 ms. The mono mix of the two
// channels would peak near 9 of 127 in the tone; the loudest channel peaks at 6.

#include <QString>

constexpr int kTestWavRate = 8000;

// The burst starts at burstMs; a negative burstMs gives the tone alone.
void WriteTestWav(const QString& name, int seconds, int burstMs);
