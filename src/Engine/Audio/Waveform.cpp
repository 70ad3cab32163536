/*
 * Decodes WAV bytes into 16-bit samples of one or two channels at the file's own rate. `DecodeWav`
 * first walks the chunk headers, then lets SDL load the samples and runs them through an SDL audio
 * stream that converts format and channel count. Failures of the check, the load or the conversion
 * set-up surface as `DataException`.
 */
#include "Engine/Audio/Waveform.h"

#include "Engine/Core/Exceptions.h"

#include <SDL_audio.h>

#include <algorithm>
#include <memory>

namespace Engine {
namespace {

// Starts at the highest byte: 24 08 00 00 in hexadecimal gives 0x0824, or 2084. The cast matters
// where `char` is signed, as a byte above 127 would otherwise fill the upper bits with ones. Needs
// at least four bytes.
std::uint32_t LittleEndian32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

/// Throws `DataException` if a chunk up to the samples states a size beyond the end of the file: the decoder would
/// ask for that much memory first, and a few bytes could claim gigabytes. What is no RIFF file is the decoder's to
/// refuse.
void CheckChunkSizes(std::string_view bytes) {
    constexpr std::size_t HEADER = 12;
    constexpr std::size_t CHUNK_HEADER = 8;
    if (bytes.size() < HEADER || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        return;
    }
    for (std::size_t at = HEADER; at + CHUNK_HEADER <= bytes.size();) {
        const std::string_view name = bytes.substr(at, 4);
        const std::size_t size = LittleEndian32(bytes.substr(at + 4));
        // Cannot wrap below zero, because the loop condition has made sure that the chunk's header
        // fits.
        const std::size_t left = bytes.size() - at - CHUNK_HEADER;
        if (size > left) {
            throw DataException("The WAV file's chunk \"{}\" states {} bytes, but only {} follow it: the file is cut "
                                "short or damaged",
                                name, size, left);
        }
        if (name == "data") {
            return;
        }
        // Chunks are padded to an even length: one of 5 bytes advances by 8 + 5 + 1 = 14.
        at += CHUNK_HEADER + size + size % 2;
    }
}

} // namespace

Waveform DecodeWav(std::string_view bytes) {
    CheckChunkSizes(bytes);
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE, &format, &data, &size)) {
        throw DataException("Not a WAV file: {}", SDL_GetError());
    }
    // Takes over SDL's buffer at once, so that it is freed on the throw below too.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> decoded(data, SDL_FreeWAV);

    Waveform waveform{.sampleRate = format.freq, .channels = std::min<int>(format.channels, 2)};
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, Uint8(waveform.channels),
                           format.freq),
        SDL_FreeAudioStream);
    // Without the flush the stream could hold back the last samples, waiting for more input.
    if (!converter || SDL_AudioStreamPut(converter.get(), decoded.get(), int(size)) != 0 ||
        SDL_AudioStreamFlush(converter.get()) != 0) {
        throw DataException("The WAV file's samples cannot be converted: {}", SDL_GetError());
    }

    const int convertedSize = SDL_AudioStreamAvailable(converter.get());
    // The stream counts in bytes, the vector in samples of two bytes.
    waveform.samples.resize(convertedSize / sizeof(std::int16_t));
    SDL_AudioStreamGet(converter.get(), waveform.samples.data(), convertedSize);
    return waveform;
}

} // namespace Engine
