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

engine::GameObject* MakeStreak(engine::World& world, engine::Transform* parent) {
    engine::GameObject* streak = world.CreateUIObject("Streak", parent);
    streak->transform()->SetSizeDelta({kStreakWidth, 6});
    auto* image = streak->AddComponent<engine::ui::Image>();
    image->color = engine::Color{1, 1, 1, 0.55f};
    image->raycastTarget = false;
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
