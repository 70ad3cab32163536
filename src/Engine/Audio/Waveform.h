#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// A sound in memory.
struct Waveform {
    int sampleRate = 44100;
    /// One or two; the samples of two channels alternate.
    int channels = 1;
    std::vector<std::int16_t> samples;

    float Seconds() const { return float(samples.size()) / float(channels * sampleRate); }
};

/// Reads the content of a WAV file of any sample format. Throws `DataException` if it is none.
Waveform DecodeWav(std::string_view bytes);

} // namespace Engine
