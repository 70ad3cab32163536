/*
 * Builds WAV files in memory, as nested chunks that each carry a name, a four-byte length and
 * their content.
 */
#include "Support/Sounds.h"

#include <cmath>

namespace Testing {
namespace {

// The lowest byte comes first: 8000 is 0x1F40, so four bytes give 40 1F 00 00.
std::string LittleEndian(std::size_t value, int bytes) {
    std::string text;
    for (int index = 0; index < bytes; ++index) {
        text += char(value >> (8 * index));
    }
    return text;
}

std::string Chunk(const std::string& name, std::string_view content) {
    return name + LittleEndian(content.size(), 4) + std::string(content);
}

} // namespace

std::string WavFile(int sampleRate, int channels, int bitsPerSample, std::string_view samples) {
    constexpr int PLAIN_SAMPLES = 1;
    // Bytes for one sample of each channel: 16-bit stereo takes 4, so 8000 Hz needs 32000 bytes
    // per second.
    const std::size_t frameSize = channels * bitsPerSample / 8;
    const std::string format = LittleEndian(PLAIN_SAMPLES, 2) + LittleEndian(channels, 2) +
                               LittleEndian(sampleRate, 4) + LittleEndian(sampleRate * frameSize, 4) +
                               LittleEndian(frameSize, 2) + LittleEndian(bitsPerSample, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

std::string SilentWavFile(float seconds) {
    constexpr int RATE = 8000;
    // Two bytes per sample: half a second is 4000 samples, or 8000 zero bytes.
    return WavFile(RATE, 1, 16, std::string(2 * std::lround(seconds * RATE), '\0'));
}

} // namespace Testing
