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
    const Waveform stereo = DecodeWav(WavFile(8000, 2, 16, "\x01\x00\xff\xff\x00\x40\x00\xc0"sv));
    EXPECT_THAT(stereo.samples, ElementsAre(1, -1, 16384, -16384));
    EXPECT_FLOAT_EQ(stereo.Seconds(), 2 / 8000.0f);

    const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)); };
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

} // namespace
