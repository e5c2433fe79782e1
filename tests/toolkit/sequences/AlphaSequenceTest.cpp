/*
 * Runs the three alpha sequence components, on an Image or a CanvasGroup, and samples the alpha
 * between steps of simulated time. The fixture sets the image to 0.6 before a component is added,
 * since the component takes its origin alpha from the target. Sample times lie a little before or
 * after a step's end, so the checks don't depend on the exact frame.
 */
#include <gtest/gtest.h>

#include "SequenceTestSupport.h"
#include "toolkit/sequences/GUIAlphaSeqenceAnimation.h"
#include "toolkit/sequences/GUIObjectAlphaSequenceAnimation.h"
#include "toolkit/sequences/GUIObjectFadeSequenceAnimation.h"

using namespace engine;

namespace {

GUIAlpha Fade(float end, float duration) {
    GUIAlpha f;
    f.endValue = end;
    f.duration = duration;
    return f;
}

class AlphaSequenceTest : public sequences_test::SequenceFixture {
  protected:
    void SetUp() override {
        SequenceFixture::SetUp();
        image = target->AddComponent<ui::Image>();
        image->SetAlpha(0.6f);
    }
    ui::Image* image = nullptr;
};

// The first run takes 0.2 s of delay and 0.2 s of fade, so it is over at 0.5 s.
TEST_F(AlphaSequenceTest, PlayOnEnableStartsFromTheOriginAlphaWhenPlayRuns) {
    Add<GUIAlphaSeqenceAnimation>(target, [](GUIAlphaSeqenceAnimation& a) {
        a.PlayOnEnable = true;
        a.delay = 0.2f;
        a.allSequence = {Fade(0.1f, 0.2f)};
    });
    Advance(0.5);
    EXPECT_FLOAT_EQ(image->alpha(), 0.1f);
    target->SetActive(false);
    target->SetActive(true);
    Advance(0.1);
    EXPECT_FLOAT_EQ(image->alpha(), 0.1f);  // the delay is not over: untouched
    Advance(0.12);
    // At 0.22 s the fade has just begun. Had it started from the 0.1 left by the first run, the
    // alpha could not be above 0.3.
    EXPECT_GT(image->alpha(), 0.3f);  // Play put it back at 0.6 and fades again
    Advance(0.3);
    EXPECT_FLOAT_EQ(image->alpha(), 0.1f);
}

TEST_F(AlphaSequenceTest, DisablingKillsWithoutCompletionAndClearsTheSequence) {
    auto* anim = Add<GUIAlphaSeqenceAnimation>(target, [](GUIAlphaSeqenceAnimation& a) {
        a.allSequence = {Fade(0.0f, 1.0f), Fade(1.0f, 1.0f)};
    });
    Advance(0.5);
    const float mid = image->alpha();
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 0.6f);
    target->SetActive(false);
    EXPECT_TRUE(anim->currentSequence().IsNull());
    // Long enough for both fades: a sequence still running, or one completed by the kill, would
    // have left the alpha at 1.
    Advance(2);
    EXPECT_FLOAT_EQ(image->alpha(), mid);
}

TEST_F(AlphaSequenceTest, StopWithOriginAlphaFadesToZeroAfterTheKill) {
    auto* anim = Add<GUIAlphaSeqenceAnimation>(target, [](GUIAlphaSeqenceAnimation& a) {
        a.allSequence = {Fade(1.0f, 1.0f)};
        a.isLoop = true;
        a.loops = -1;
    });
    Advance(0.5);
    anim->StopWithOriginAlpha(0.3f);
    // The fade to zero runs outside currentSequence, which is already dead here while the alpha
    // still falls for 0.3 s.
    EXPECT_FALSE(anim->currentSequence().IsActive());
    Advance(0.15);
    EXPECT_GT(image->alpha(), 0.0f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
}

TEST_F(AlphaSequenceTest, ObjectAlphaFromZeroOnASceneTarget) {
    GameObject* holder = world().CreateUIObject("Holder", canvas->transform());
    Add<GUIObjectAlphaSequenceAnimation>(holder, [this](GUIObjectAlphaSequenceAnimation& a) {
        a.self = image;
        a.startFromZero = true;
        a.allSequence = {Fade(1.0f, 0.4f)};
    });
    // One frame into a 0.4 s fade the alpha is still close to 0, which shows that the image's own
    // 0.6 was dropped.
    Frame();
    EXPECT_LT(image->alpha(), 0.1f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
}

TEST_F(AlphaSequenceTest, ObjectFadeDrivesACanvasGroup) {
    auto* group = target->AddComponent<ui::CanvasGroup>();
    // Must be set before Add, because originAlpha is read from the group by the time Add returns.
    group->alpha = 0.5f;
    GameObject* holder = world().CreateUIObject("Holder", canvas->transform());
    auto* anim =
        Add<GUIObjectFadeSequenceAnimation>(holder, [group](GUIObjectFadeSequenceAnimation& a) {
            a.self = group;
            a.allSequence = {Fade(1.0f, 0.4f), Fade(0.2f, 0.4f)};
        });
    EXPECT_FLOAT_EQ(anim->originAlpha, 0.5f);
    Advance(0.4);
    EXPECT_NEAR(group->alpha, 1.0f, 0.05f);
    Advance(0.45);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    // The group fades as a whole; the alpha of the image on the same object is not written.
    EXPECT_FLOAT_EQ(image->alpha(), 0.6f);
}

TEST_F(AlphaSequenceTest, NotPlayingOnStartWaitsForPlay) {
    auto* anim = Add<GUIAlphaSeqenceAnimation>(target, [](GUIAlphaSeqenceAnimation& a) {
        a.PlayOnStart = false;
        a.allSequence = {Fade(0.0f, 0.2f)};
    });
    Advance(0.5);
    EXPECT_FLOAT_EQ(image->alpha(), 0.6f);
    anim->Play();
    Advance(0.3);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
}

}  // namespace
