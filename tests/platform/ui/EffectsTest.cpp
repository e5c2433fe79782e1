// Lines, particles and the tweens of interface components.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiTweens.h"

namespace engine::ui::testing {
namespace {

class EffectsTest : public UiTest {};

TEST_F(EffectsTest, LineIsDrawnThroughItsPoints) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* line = MakeRect("Line", canvas, {0, 0, 10, 10})->AddComponent<LineRenderer>();
    line->SetPositions({{20, 100, 0}, {180, 100, 0}});
    line->SetWidth(6);
    line->SetColor({0, 1, 0, 1});
    SoftwareRenderer renderer(UiFonts::Get());
    UiRenderer(renderer).RenderFrame(world(), kWidth, kHeight);
    // Canvas y grows upwards but frame rows count from the top, hence kHeight - y. The line covers
    // 3 to either side of y = 100; the next sample, 20 away, must be empty.
    EXPECT_EQ(renderer.Frame().At(100, kHeight - 100).g, 255);
    EXPECT_EQ(renderer.Frame().At(100, kHeight - 120).g, 0);
}

TEST_F(EffectsTest, RoundCapsReachHalfTheWidthBeyondTheEndsWithoutDoubleBlending) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* line = MakeRect("Line", canvas, {0, 0, 10, 10})->AddComponent<LineRenderer>();
    line->SetPositions({{40, 100, 0}, {160, 100, 0}});
    line->SetWidth(40);
    line->SetColor({0, 1, 0, 0.5f});
    // Draws the world afresh for each sample, so changes to the line take effect and
    // half-transparent frames do not build up on one another.
    const auto green = [&](int x, int y) {
        SoftwareRenderer renderer(UiFonts::Get());
        UiRenderer(renderer).RenderFrame(world(), kWidth, kHeight);
        return static_cast<int>(renderer.Frame().At(x, kHeight - y).g);
    };
    // The line starts at x = 40, so 28 lies 12 beyond its end.
    EXPECT_EQ(green(28, 100), 0) << "square ends without caps";
    line->numCapVertices = 8;
    const int body = green(100, 100);
    EXPECT_GT(body, 0);
    // Width 40 gives caps of radius 20 that reach x = 20 and x = 180, so both samples are now
    // inside.
    for (const int x : {28, 172}) EXPECT_NEAR(green(x, 100), body, 2) << x;
    // At half alpha, drawing the cap over the line's end would make this pixel brighter than the
    // body.
    EXPECT_NEAR(green(45, 100), body, 2) << "the cap and the line do not overlap";
    // Outside the round cap, inside the square the width would make.
    EXPECT_EQ(green(23, 117), 0);
    // 17 beyond the end and 17 below the axis is about 24 from the end point, outside the radius
    // of 20.
    EXPECT_EQ(green(177, 83), 0);
}

TEST_F(EffectsTest, BurstEmitsAndParticlesDieAfterTheirLifetime) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* emitter = MakeRect("Sparks", canvas, {100, 100, 1, 1})->AddComponent<ParticleEmitter>();
    // With no steady rate, the burst of 12 at time 0 is the sole source, so the count can be
    // checked exactly.
    emitter->rateOverTime = 0;
    emitter->bursts = {{0, 12}};
    emitter->loop = false;
    emitter->startLifetime = 0.5f;
    emitter->startSpeed = 100;
    emitter->gravity = {0, -200};
    // No spread: every particle leaves along +x, and any downward speed must come from gravity.
    emitter->spreadAngle = 0;
    emitter->direction = {1, 0};
    Frame();
    Frame();
    ASSERT_EQ(emitter->particles().size(), 12u);
    const Particle& p = emitter->particles()[0];
    EXPECT_GT(p.position.x, 100);
    EXPECT_LT(p.velocity.y, 0);
    Advance(1);
    EXPECT_TRUE(emitter->particles().empty());
    // Looping is off and the last particle is gone, so the emitter has nothing left to do.
    EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(EffectsTest, RateEmitsOverTime) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* emitter = MakeRect("Smoke", canvas, {100, 100, 1, 1})->AddComponent<ParticleEmitter>();
    emitter->rateOverTime = 30;
    // Far longer than the test, so no particle dies and the count equals those emitted: 30 per
    // second for 1 s, give or take frame rounding.
    emitter->startLifetime = 10;
    Advance(1);
    EXPECT_NEAR(double(emitter->particles().size()), 30, 2);
    // Passing true also removes the particles still in flight.
    emitter->Stop(true);
    EXPECT_TRUE(emitter->particles().empty());
}

TEST_F(EffectsTest, FadeTweensReachTheirEnd) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* group = canvas->AddComponent<CanvasGroup>();
    Image* image = MakeImage("Img", canvas, {0, 0, 10, 10});
    image->type = ImageType::Filled;
    tw::DOFade(group, 0, 0.5f);
    tw::DOFade(image, 0.25f, 0.5f);
    tw::DOFillAmount(image, 0.5f, 0.5f);
    Advance(0.25);
    // Halfway through, only strict bounds are checked, so the test does not depend on the ease.
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    Advance(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
}

TEST_F(EffectsTest, ColourTweenStopsQuietlyWhenItsComponentGoes) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Img", canvas, {0, 0, 10, 10});
    TweenHandle handle = tw::DOColor(image, {1, 0, 0, 1}, 1);
    Advance(0.2);
    // Removes only the component; its game object stays, so the tween must watch the component
    // itself.
    world().Destroy(image);
    Frame();
    // A new image may take the old one's memory; the tween must not reach it.
    Image* other = MakeImage("Other", canvas, {0, 0, 10, 10});
    Advance(1);
    EXPECT_EQ(other->color, Color::white());
    EXPECT_TRUE(handle.IsNull() || !handle.IsPlaying());
    // The cast picks the Image overload of DOFade. A null target yields an inactive handle.
    EXPECT_FALSE(tw::DOFade(static_cast<Image*>(nullptr), 0, 1).IsActive());
}

}  // namespace
}  // namespace engine::ui::testing
