/*
 * Plays a gust made of a particle effect and streak copies that are placed at random, tweened and
 * then removed. Play needs a template registered under streakTemplate, which RegisterTemplate
 * supplies for the default path, and it stops at the first copy it can't create. The component
 * keeps no list of streaks, so overlapping gusts run independently.
 */
#include "search_board/tray/FanEffectCtrl.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"

namespace {

constexpr float kStreakWidth = 600;
constexpr float kStreakSeconds = 1;

// A gust: a band of the given height holding three thin lines of wind,
// starting just left of the effect and sliding right.
engine::GameObject* MakeStreak(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    engine::GameObject* streak = world.CreateUIObject("Streak", parent);
    engine::Transform* rect = streak->transform();
    // The anchor is the parent's left edge and the pivot the streak's right end, so at x = 0 the
    // streak lies wholly outside, and at x = 600 its left end has reached that edge.
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({1, 0.5f});
    rect->SetSizeDelta({kStreakWidth, 240});
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* line = world.CreateUIObject("Wind", rect);
        engine::Transform* t = line->transform();
        // The lines sit at heights 0.2, 0.5 and 0.8 and start at 0, 0.15 and 0.3 of the width,
        // making them 600, 510 and 420 long.
        const float y = 0.2f + 0.3f * static_cast<float>(i);
        t->SetAnchors({0.15f * static_cast<float>(i), y}, {1, y});
        t->SetPivot({0.5f, 0.5f});
        t->SetSizeDelta({0, 5});
        auto* image = line->AddComponent<engine::ui::Image>();
        image->color = engine::Color{1, 1, 1, 0.7f};
        image->raycastTarget = false;
    }
    world.EndBatch();
    return streak;
}

}  // namespace

void FanEffectCtrl::RegisterTemplate() {
    engine::World* world = engine::World::Current();
    if (!world || world->HasTemplate(kStreakTemplatePath)) return;
    world->RegisterTemplate(kStreakTemplatePath, MakeStreak);
}

void FanEffectCtrl::Play() {
    if (particle) particle->Play();
    for (int i = 0; i < kStreaks; ++i) {
        engine::GameObject* streak = world().Instantiate(streakTemplate, transform());
        if (!streak) return;
        engine::Transform* rect = streak->transform();
        // Read from the copy, so another template travels its own width.
        const float width = rect->sizeDelta().x;
        rect->SetSizeDelta({width, static_cast<float>(engine::Random::Range(200, 300))});
        rect->SetAnchoredPosition({0, static_cast<float>(engine::Random::Range(-400, 400))});
        const engine::ObjectId id = streak->id();
        engine::tw::DOAnchorPosX(rect, width, kStreakSeconds)
            .SetEase(engine::Ease::Linear)
            .SetDelay(engine::Random::Range(0.0f, 2.0f))
            .OnComplete([id] {
                engine::World& w = engine::World::Get();
                if (engine::GameObject* object = w.Get(id)) w.Destroy(object);
            });
    }
}
