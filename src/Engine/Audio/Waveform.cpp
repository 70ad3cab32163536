#include "Engine/Audio/Waveform.h"

#include "Engine/Core/Exceptions.h"

#include <SDL_audio.h>

#include <algorithm>
#include <memory>

namespace Engine {

Waveform DecodeWav(std::string_view bytes) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE, &format, &data, &size)) {
        throw DataException("Not a WAV file: {}", SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> decoded(data, SDL_FreeWAV);

    Waveform waveform{.sampleRate = format.freq, .channels = std::min<int>(format.channels, 2)};
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, Uint8(waveform.channels),
                           format.freq),
        SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), decoded.get(), int(size)) != 0 ||
        SDL_AudioStreamFlush(converter.get()) != 0) {
        throw DataException("The WAV file's samples cannot be converted: {}", SDL_GetError());
    }

    const int convertedSize = SDL_AudioStreamAvailable(converter.get());
    waveform.samples.resize(convertedSize / sizeof(std::int16_t));
    SDL_AudioStreamGet(converter.get(), waveform.samples.data(), convertedSize);
    return waveform;
}

} // namespace Engine
