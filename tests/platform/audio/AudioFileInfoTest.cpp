/*
 * Checks how a sound's length and name are found without decoding it. Most cases pass bytes
 * straight to AudioLengthFromBytes; the last test goes through files and also counts the warnings.
 * The bytes come from the builders in AudioTestFiles, some of them cut or extended here to make
 * unusual files.
 */
#include "platform/audio/AudioFileInfo.h"

#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "platform/engine/Log.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::OggVorbisBytes;
using testing::WavBytes;

struct LengthCase {
    const char* label;
    std::string bytes;
    // nullopt means that no length can be read, which differs from the 0 of a file with no frames.
    std::optional<float> length;
};

class AudioLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(AudioLengthTest, ReadsLengthFromHeader) {
    const LengthCase& c = GetParam();
    std::optional<float> length = AudioLengthFromBytes(c.bytes);
    // Stops the test on a mismatch, so the values below are only read when both exist.
    ASSERT_EQ(length.has_value(), c.length.has_value());
    if (c.length) {
        EXPECT_NEAR(*length, *c.length, 1e-4);
    }
}

std::string TruncatedWav() {
    std::string bytes = WavBytes(8000, 1, 8000);  // states one second of data
    return bytes.substr(0, 44 + 4000);            // holds a quarter of it
}

// Puts a chunk between the 12-byte RIFF/WAVE start and "fmt ". Its size says 3, but chunks are
// padded to an even length, so a fourth byte follows; a reader that skipped only 3 would land one
// byte early and miss "fmt ".
std::string WavWithExtraChunkFirst() {
    std::string bytes = WavBytes(8000, 1, 4000);
    std::string list = std::string("LIST") + std::string("\x03\0\0\0abc\0", 8);
    return bytes.substr(0, 12) + list + bytes.substr(12);
}

// The Ogg length is the last position over the sample rate, 72000 / 48000 = 1.5 s. Literals with
// NUL bytes pass their length, or they would be cut at the first one.
INSTANTIATE_TEST_SUITE_P(
    Files, AudioLengthTest,
    ::testing::Values(LengthCase{"mono_wav", WavBytes(8000, 1, 4000), 0.5f},
                      LengthCase{"stereo_wav", WavBytes(44100, 2, 44100 * 2), 2.0f},
                      LengthCase{"empty_wav", WavBytes(22050, 1, 0), 0.0f},
                      LengthCase{"truncated_wav", TruncatedWav(), 0.25f},
                      LengthCase{"odd_chunk_before_fmt", WavWithExtraChunkFirst(), 0.5f},
                      LengthCase{"ogg_vorbis", OggVorbisBytes(48000, 72000), 1.5f},
                      LengthCase{"wav_without_fmt", std::string("RIFF\0\0\0\0WAVEdata\0\0\0\0", 20),
                                 std::nullopt},
                      LengthCase{"ogg_not_vorbis", std::string("OggS") + std::string(60, '\0'),
                                 std::nullopt},
                      LengthCase{"text", "hello, not a sound", std::nullopt},
                      LengthCase{"empty", "", std::nullopt}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(AudioFileInfo, NamesClipAfterFileStem) {
    EXPECT_EQ(AudioClipNameFromPath("content/AudioClip/slide3.ogg"), "slide3");
    EXPECT_EQ(AudioClipNameFromPath("click.wav"), "click");
    EXPECT_EQ(AudioClipNameFromPath("AudioClip/bgm"), "bgm");
}

// The good file must log nothing. The broken one has the RIFF tag but no WAVE, and it and the
// missing file add one warning each.
TEST(AudioFileInfo, ReadsFileAndWarnsOnFailure) {
    testing_support::TempFolder folder;
    auto good = folder.Write("coin.wav", WavBytes(8000, 1, 2000));
    auto bad = folder.Write("broken.wav", "RIFF-garbage");
    LogCapture log;

    std::optional<AudioFileInfo> info = ReadAudioFileInfo(good.string());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, "coin");
    EXPECT_NEAR(info->lengthSeconds, 0.25f, 1e-4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    EXPECT_FALSE(ReadAudioFileInfo(bad.string()));
    EXPECT_FALSE(ReadAudioFileInfo((folder.Path() / "missing.wav").string()));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace engine
