#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// The content of a WAV file with these raw samples.
std::string WavFile(int sampleRate, int channels, int bitsPerSample, std::string_view samples);

/// The content of a WAV file that lasts so long.
std::string SilentWavFile(float seconds);

} // namespace Testing
