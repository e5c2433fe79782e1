/*
 * Loads real WAV files through the headless and the SDL backend and plays them, partly through
 * AudioSource and partly by voice id. ScopedAudioDriver picks the SDL driver and must be created
 * before the backend, which reads the variable when it opens the device. The "dummy" driver gives
 * a device without sound hardware, while an unknown driver name gives a backend with no device.
 * LogCapture counts the warnings from the point where it is created, so its place in a test
 * matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestFiles.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/engine/Log.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class AudioFilesTest : public ::testing::Test {
  protected:
    // Must stay the first member, because the two paths below are built from it.
    testing_support::TempFolder folder;
    // 11025 frames at 22050 a second last 0.5 s.
    std::string wav = folder.Write("gamewin.wav", testing::WavBytes(22050, 1, 11025)).string();
    std::string missing = (folder.Path() / "nothing.wav").string();
};

TEST_F(AudioFilesTest, HeadlessLoadsNameAndLengthOnly) {
    HeadlessAudioBackend backend;
    AudioClipHandle clip = backend.LoadClip(wav);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "gamewin");
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4);
    EXPECT_EQ(clip->Native(), nullptr);

    // Opened after the good load, so the one warning counted belongs to the missing file.
    LogCapture log;
    EXPECT_EQ(backend.LoadClip(missing), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// SDL reads the audio driver from the environment when the backend opens it.
class ScopedAudioDriver {
  public:
    explicit ScopedAudioDriver(const char* driver) {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string at once, because setenv may invalidate the pointer that getenv
        // returned.
        if (old != nullptr) previous_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver() {
        // Nothing was saved, so the variable is removed again and later tests see the environment
        // as it was.
        if (previous_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
        }
    }

  private:
    std::string previous_;
};

// The log is opened before the backend to catch the warning from its constructor. Without a device
// the backend still loads the clip and times its voices through Update: 0.6 s is past the 0.5 s
// clip. The count at the end is still 1, so loading and playing add no further warnings.
TEST_F(AudioFilesTest, SdlWithoutDeviceWarnsOnceAndRecordsLikeHeadless) {
    ScopedAudioDriver driver("no-such-driver");
    LogCapture log;
    SdlAudioBackend backend;

    EXPECT_FALSE(backend.HasDevice());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    AudioClipHandle clip = backend.LoadClip(wav);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "gamewin");

    AudioSource source(backend, "effect");
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    backend.Update(0.6f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(AudioFilesTest, SdlOnDummyDriverPlaysAndStops) {
    ScopedAudioDriver driver("dummy");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.HasDevice());
    AudioClipHandle clip = backend.LoadClip(wav);
    ASSERT_TRUE(clip);
    EXPECT_NE(clip->Native(), nullptr);
    EXPECT_EQ(clip->name(), "gamewin");
    EXPECT_NEAR(clip->length(), 0.5f, 0.05f);

    AudioSource source(backend, "effect");
    source.SetClip(clip);
    // A looping sound can't run out on its own, so the silence after Stop is the work of Stop.
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.SetVolume(0.3f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    LogCapture log;
    EXPECT_EQ(backend.LoadClip(missing), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// Both sounds lose their last handle in the test while playing: the one-shot's temporary at the
// end of its statement, the music's at SetClip(nullptr). The sounds must stay alive until their
// voices end. Five seconds of audio keep the one-shot from finishing before it is checked.
TEST_F(AudioFilesTest, SdlSoundPlaysOnWhenItsClipIsLetGo) {
    ScopedAudioDriver driver("dummy");
    SdlAudioBackend backend;
    std::string longWav = folder.Write("bgm.wav", testing::WavBytes(8000, 1, 8000 * 5)).string();
    AudioSource shots(backend, "coin");
    AudioSource music(backend, "music");

    shots.PlayOneShot(backend.LoadClip(longWav));
    music.SetClip(backend.LoadClip(longWav));
    music.SetLoop(true);
    music.Play();
    music.SetClip(nullptr);

    EXPECT_TRUE(shots.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

// The clip is declared outside the block so that it is destroyed after its backend. The second
// backend shows that the mixer can be opened and used again afterwards.
TEST_F(AudioFilesTest, SdlClipOutlivingBackendIsFreedSafely) {
    ScopedAudioDriver driver("dummy");
    AudioClipHandle clip;
    {
        SdlAudioBackend backend;
        clip = backend.LoadClip(wav);
        ASSERT_TRUE(clip);
    }
    clip.reset();  // frees the chunk, then closes the mixer
    SdlAudioBackend reopened;
    EXPECT_TRUE(reopened.LoadClip(wav));
}

// Stopping the first voice frees its channel, which the second may then take over. The old id must
// by then mean nothing: stopping it again leaves the second voice playing. Both loop, so neither
// can end by itself.
TEST_F(AudioFilesTest, SdlStaleVoiceDoesNotStopTheChannelsNextSound) {
    ScopedAudioDriver driver("dummy");
    SdlAudioBackend backend;
    AudioClipHandle clip = backend.LoadClip(wav);
    ASSERT_TRUE(clip);
    VoiceId first = backend.Play(*clip, VoiceRequest{"a", true, 1});
    backend.Stop(first);
    VoiceId second = backend.Play(*clip, VoiceRequest{"b", true, 1});
    ASSERT_NE(second, kNoVoice);
    backend.Stop(first);
    EXPECT_TRUE(backend.IsPlaying(second));
    EXPECT_FALSE(backend.IsPlaying(first));
    backend.Stop(second);
}

}  // namespace
}  // namespace engine
