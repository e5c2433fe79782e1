// Sound sources on objects: delayed play counts as playing, mute and stop,
// clips at a point, all through the world's output.
#include <gtest/gtest.h>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"
#include "support/WorldFixture.h"

namespace {

// Checks sound sources against a headless backend that records the clips started instead of
// sounding them. Each test builds its source through Source, moves the world's time on with
// Advance, then compares isPlaying with the recorder's list. The two can differ: a source waiting
// out its delay is playing while the list is still empty.
class SoundSourceTest : public testing_support::WorldFixture {
  protected:
    engine::SoundSource* Source(const char* clip) {
        auto* s = Make("Speaker")->AddComponent<engine::SoundSource>();
        s->SetClipPath(std::string("AudioClip/") + clip);
        return s;
    }
    engine::HeadlessAudioBackend& Recorder() { return engine::AudioOutput::Of(world()).recorder(); }
};

TEST_F(SoundSourceTest, ADelayedPlayCountsAsPlayingAndStartsLater) {
    engine::SoundSource* s = Source("click");
    ASSERT_NE(s->clip, nullptr);
    s->PlayDelayed(1.2f);
    EXPECT_TRUE(s->isPlaying());
    // One second is short of the 1.2 second delay, so nothing has reached the recorder. The
    // further 0.3 brings the total to 1.3 and the clip starts.
    Advance(1.0);
    EXPECT_TRUE(Recorder().Played().empty());
    EXPECT_TRUE(s->isPlaying());
    Advance(0.3);
    EXPECT_EQ(Recorder().PlayedNames(), (std::vector<std::string>{"click"}));
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(SoundSourceTest, StoppingADelayedPlayCancelsIt) {
    engine::SoundSource* s = Source("coin");
    s->PlayDelayed(0.5f);
    s->Stop();
    Advance(1);
    EXPECT_TRUE(Recorder().Played().empty());
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(SoundSourceTest, ALoopPlaysUntilStoppedAndAMissingClipWarns) {
    engine::SoundSource* s = Source("bgm");
    s->loop = true;
    s->Play();
    Advance(30);
    EXPECT_TRUE(s->isPlaying());
    // The loop would go on without end, so only switching off its object can have stopped it.
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying()) << "switched off, it stops";
    engine::SoundSource* missing = Source("no_such_sound");
    EXPECT_EQ(missing->clip, nullptr);
    // Playing without a clip must leave the source stopped and log a warning that names the clip.
    missing->Play();
    EXPECT_FALSE(missing->isPlaying());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning, "no_such_sound"));
}

TEST_F(SoundSourceTest, AClipAtAPointPlaysOnAnObjectThatThenGoes) {
    engine::AudioClipHandle clip = engine::AudioOutput::Of(world()).Clip("AudioClip/click");
    const size_t before = world().ObjectCount();
    engine::SoundSource::PlayClipAtPoint(clip, {1, 2, 3});
    EXPECT_EQ(world().ObjectCount(), before + 1);
    // The wait is the clip's own length plus 0.2 seconds, which takes the world past the end of
    // the sound, when the temporary object must be gone and the count back at its old value.
    Advance(clip->length() + 0.2);
    EXPECT_EQ(world().ObjectCount(), before);
    EXPECT_EQ(Recorder().PlayedNames(), (std::vector<std::string>{"click"}));
}

}  // namespace
