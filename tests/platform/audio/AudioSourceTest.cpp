/*
 * Tests AudioSource against two backends. The headless one records each sound played and ends
 * voices as Update moves its clock, which shows order, overlap and lifetime. The mock shows the
 * exact calls a source makes: the volume it starts a voice with, the changes sent to running
 * voices and the stop on destruction. Sources keep using the backend they were given, so it is
 * declared before them and destroyed after them.
 */
#include "platform/audio/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/HeadlessAudioBackend.h"

namespace engine {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::FloatEq;
using ::testing::Return;

// No file is involved; the name is what the backend records and the length, in seconds, decides
// when a voice ends.
AudioClipHandle Clip(const char* name, float length = 1) {
    return std::make_shared<AudioClip>(name, length);
}

// Record order and voice lifetimes on the headless backend.
class HeadlessSourceTest : public ::testing::Test {
  protected:
    HeadlessAudioBackend backend;
    AudioSource effect{backend, "effect"};
    AudioSource ui{backend, "ui"};
};

TEST_F(HeadlessSourceTest, RecordsEveryPlayInOrderWithSourceAndLoop) {
    effect.SetClip(Clip("slide0"));
    effect.Play();
    ui.SetClip(Clip("click"));
    ui.Play();
    effect.SetClip(Clip("bgm"));
    effect.SetLoop(true);
    effect.Play();
    ui.PlayOneShot(Clip("coin"));

    EXPECT_THAT(
        backend.Played(),
        ElementsAre(PlayedSound{"slide0", "effect", false}, PlayedSound{"click", "ui", false},
                    PlayedSound{"bgm", "effect", true}, PlayedSound{"coin", "ui", false}));
    EXPECT_THAT(backend.PlayedNames(), ElementsAre("slide0", "click", "bgm", "coin"));
}

// A source without a clip and a null one-shot must not reach the backend, so not even a record is
// left.
TEST_F(HeadlessSourceTest, PlayWithoutClipDoesNothing) {
    effect.Play();
    effect.PlayOneShot(nullptr);
    EXPECT_TRUE(backend.Played().empty());
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(HeadlessSourceTest, NewClipReplacesThePlayingOneAndLeavesOtherSourcesAlone) {
    effect.SetClip(Clip("game_word_wrong", 2));
    effect.Play();
    ui.SetClip(Clip("click", 2));
    ui.Play();
    effect.SetClip(Clip("game_word_right", 0.5f));
    effect.Play();

    backend.Update(1);  // the replaced 2 s clip would still play; the new one ended
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(ui.IsPlaying());
}

// Two steps of 0.25 s reach the 0.5 s length exactly, and that already ends the voice. The looping
// voice has the same length and survives ten more seconds, until Stop.
TEST_F(HeadlessSourceTest, VoicesEndAfterTheirLengthUnlessLooped) {
    effect.SetClip(Clip("bgm", 0.5f));
    effect.SetLoop(true);
    effect.Play();
    ui.SetClip(Clip("click", 0.5f));
    ui.Play();

    backend.Update(0.25f);
    EXPECT_TRUE(ui.IsPlaying());
    backend.Update(0.25f);
    EXPECT_FALSE(ui.IsPlaying());
    backend.Update(10);
    EXPECT_TRUE(effect.IsPlaying());

    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
}

// Three plays on one source give three voices, since a one-shot doesn't replace the clip.
// One-shots alone count as playing, so the false after Stop means that they were stopped as well.
TEST_F(HeadlessSourceTest, OneShotsOverlapTheMainClipAndStopWithIt) {
    effect.SetClip(Clip("bgm", 5));
    effect.Play();
    effect.PlayOneShot(Clip("coin", 1));
    effect.PlayOneShot(Clip("coin", 1));
    EXPECT_EQ(backend.Played().size(), 3u);

    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    backend.Update(0.1f);
    ui.PlayOneShot(Clip("coindone", 1));
    EXPECT_TRUE(ui.IsPlaying());  // one-shots alone count as playing
}

class MockBackend : public IAudioBackend {
  public:
    MOCK_METHOD(AudioClipHandle, LoadClip, (const std::string&), (override));
    MOCK_METHOD(VoiceId, Play, (const AudioClip&, const VoiceRequest&), (override));
    MOCK_METHOD(void, Stop, (VoiceId), (override));
    MOCK_METHOD(void, SetVolume, (VoiceId, float), (override));
    MOCK_METHOD(bool, IsPlaying, (VoiceId), (const, override));
};

// Volume, mute and lifetime as the backend sees them.
class MockedSourceTest : public ::testing::Test {
  protected:
    // gmock would return false by default, which would make each voice look finished. With true,
    // voices count as playing for the whole test. NiceMock keeps calls without an expectation from
    // printing warnings.
    void SetUp() override { ON_CALL(backend, IsPlaying(_)).WillByDefault(Return(true)); }

    ::testing::NiceMock<MockBackend> backend;
};

TEST_F(MockedSourceTest, PlaysAtTheSourceVolumeClamped) {
    AudioSource source(backend, "effect");
    source.SetVolume(0.7f);
    source.SetClip(Clip("click"));
    // The expectation has to be in place before Play. The returned 7 is just a voice id.
    EXPECT_CALL(backend, Play(_, Field(&VoiceRequest::volume, FloatEq(0.7f)))).WillOnce(Return(7));
    source.Play();

    // Volumes are held between 0 and 1: 3 becomes 1 and -1 becomes 0.
    source.SetVolume(3);
    EXPECT_FLOAT_EQ(source.volume(), 1);
    source.SetVolume(-1);
    EXPECT_FLOAT_EQ(source.volume(), 0);
}

TEST_F(MockedSourceTest, MuteSilencesPlayingVoicesAndUnmuteRestoresThem) {
    AudioSource source(backend, "effect");
    source.SetVolume(0.5f);
    source.SetClip(Clip("bgm"));
    EXPECT_CALL(backend, Play(_, _)).WillOnce(Return(3)).WillOnce(Return(4));
    source.Play();
    source.PlayOneShot(Clip("coin"), 2);  // 0.5 * 2 = full volume

    ::testing::InSequence order;
    EXPECT_CALL(backend, SetVolume(3, FloatEq(0)));
    EXPECT_CALL(backend, SetVolume(4, FloatEq(0)));
    EXPECT_CALL(backend, SetVolume(3, FloatEq(0.5f)));
    EXPECT_CALL(backend, SetVolume(4, FloatEq(1)));
    source.SetMute(true);
    source.SetMute(false);
}

// The voice is still started, at volume 0, rather than skipped, so that unmuting has something to
// bring back.
TEST_F(MockedSourceTest, MutedSourceStartsSilent) {
    AudioSource source(backend, "ui");
    source.SetMute(true);
    source.SetClip(Clip("click"));
    EXPECT_CALL(backend, Play(_, Field(&VoiceRequest::volume, FloatEq(0)))).WillOnce(Return(1));
    source.Play();
}

// The inner block ends the source's life while the mock is still there. Stop is expected only
// after Play, and the check right after the block ties that call to the destructor.
TEST_F(MockedSourceTest, DestroyedSourceStopsItsVoices) {
    {
        AudioSource source(backend, "music");
        source.SetClip(Clip("bgm"));
        source.SetLoop(true);
        EXPECT_CALL(backend, Play(_, Field(&VoiceRequest::loop, true))).WillOnce(Return(5));
        source.Play();
        EXPECT_CALL(backend, Stop(5));
    }
    ::testing::Mock::VerifyAndClearExpectations(&backend);
}

}  // namespace
}  // namespace engine
