/*
 * Feeds byte strings to DecodeWav and checks the 16-bit samples and the length it gives, or the
 * DataException it throws. Well-formed files come from WavFile; most damaged ones are made by
 * cutting such a file or overwriting a size in it.
 */
#include "Engine/Audio/Waveform.h"
#include "Engine/Core/Exceptions.h"
#include "Support/Sounds.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace std::string_view_literals;
using testing::ElementsAre;
using Testing::WavFile;

namespace {

TEST(Waveform, AnySampleFormatBecomes16Bits) {
    // Two bytes make a sample, low byte first: 00 c0 is 0xc000, or -16384. Four samples on two
    // channels last two frames. The sv suffix keeps the zero bytes, at which a plain C string
    // would end.
    const Waveform stereo = DecodeWav(WavFile(8000, 2, 16, "\x01\x00\xff\xff\x00\x40\x00\xc0"sv));
    EXPECT_THAT(stereo.samples, ElementsAre(1, -1, 16384, -16384));
    EXPECT_FLOAT_EQ(stereo.Seconds(), 2 / 8000.0f);

    const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)); };
    // 8-bit samples are unsigned around 0x80, so 0xc0 becomes (192 - 128) * 256 = 16384.
    const Waveform bytes = DecodeWav(WavFile(11025, 1, 8, "\x80\xc0\x40\x80"sv));
    EXPECT_THAT(bytes.samples, ElementsAre(near(0), near(16384), near(-16384), near(0)));
    EXPECT_FLOAT_EQ(bytes.Seconds(), 4 / 11025.0f);
}

TEST(Waveform, WhatIsNoWavFileIsRefused) {
    for (const std::string& bytes :
         {std::string(), std::string("plain text, long enough"), WavFile(8000, 1, 16, "ab").substr(0, 30)}) {
        EXPECT_THROW(DecodeWav(bytes), DataException);
    }
}

TEST(Waveform, AChunkThatStatesMoreBytesThanTheFileHoldsIsRefusedBeforeAnyIsAskedFor) {
    const std::string whole = WavFile(8000, 1, 16, "abcd"sv);
    const auto stating = [&](std::size_t sizeAt, std::uint32_t size) {
        std::string bytes = whole;
        for (int i = 0; i < 4; ++i) {
            bytes[sizeAt + i] = static_cast<char>(size >> (8 * i));
        }
        return bytes;
    };
    const std::size_t formatSize = 16, dataSize = whole.find("data") + 4;
    struct Case {
        std::string bytes;
        const char* message;
    };
    // The 28 bytes that follow the format's size are 16 of format, 8 of the data chunk's header
    // and 4 of samples.
    const Case cases[] = {
        {stating(dataSize, 0xffff'fff0), "chunk \"data\" states 4294967280 bytes, but only 4 follow it"},
        {whole.substr(0, whole.size() - 1), "chunk \"data\" states 4 bytes, but only 3 follow it"},
        {stating(formatSize, 0x7fff'ffff), "chunk \"fmt \" states 2147483647 bytes, but only 28 follow it"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_THAT([&] { DecodeWav(bytes); }, testing::ThrowsMessage<DataException>(testing::HasSubstr(message)));
    }
    // A size that is too small is no error: 2 of the 4 bytes are decoded, as one sample.
    EXPECT_EQ(DecodeWav(stating(dataSize, 2)).samples.size(), 1);
}

TEST(Waveform, AChunkOfAnOddSizeBeforeTheFormatIsPassedWithItsPadByte) {
    std::string bytes = WavFile(8000, 1, 16, "\x01\x00\xff\xff"sv);
    // The chunk goes in right after the 12-byte file header. It states 3 bytes but takes 4, so a
    // reader that went on by 3 would look for the next chunk at the pad byte.
    bytes.insert(12, "LIST\x03\x00\x00\x00"
                     "abc\x00"sv);
    const std::size_t riffSize = bytes.size() - 8;
    for (int i = 0; i < 4; ++i) {
        bytes[4 + i] = static_cast<char>(riffSize >> (8 * i));
    }
    EXPECT_THAT(DecodeWav(bytes).samples, ElementsAre(1, -1));
}

} // namespace
