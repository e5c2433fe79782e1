/*
 * Counts found words by time and, when three come close together, shows a random cheer on a
 * sliding ribbon. CrossWordCount keeps the times of the last two words and calls Play, which picks
 * the text, chooses anchors by whether a banner is shown, and starts the fade, the slide and the
 * fireworks side by side. isPlaying spans the slide and keeps a new cheer from starting through
 * the count meanwhile.
 */
#include "search_board/flight/EncourageCtrl.h"

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "search_board/layout/LetterLayout.h"
#include "services/ads/BannerSpace.h"

void EncourageCtrl::Awake() {
    SingleInstance<EncourageCtrl>::Awake();
    if (!TextRt && EncourageText) TextRt = EncourageText->transform();
}

// Zero means that no time is stored. Words at 10, 12 and 15 s play on the third call, as 15 - 10
// is under 6, and both times are cleared. At 10, 14 and 17 s the gap is 7, so the window moves on
// to 14 and 17, and a word at 19 s plays. A gap of exactly 6 does not count.
void EncourageCtrl::CrossWordCount() {
    const float now = static_cast<float>(world().time().time);
    if (lastTime_0 == 0) {
        lastTime_0 = now;
        return;
    }
    if (lastTime_1 != 0) {
        if (now - lastTime_0 < Limit && !isPlaying) {
            Play();
            lastTime_0 = lastTime_1 = 0;
            return;
        }
        lastTime_0 = lastTime_1;
    }
    lastTime_1 = now;
}

void EncourageCtrl::Play() {
    isPlaying = true;
    if (EncourageText) {
        EncourageText->gameObject()->SetActive(true);
        const int pick = engine::Random::Range(0, static_cast<int>(EncourageStrs.size()));
        EncourageText->text = EncourageStrs[static_cast<size_t>(pick)];
        // The previous fade left the text transparent, so its colour is restored before each new
        // one.
        EncourageText->color = engine::Color::white();
        // Callbacks hold an id or a serial instead of a pointer, because the object may be
        // destroyed before the two seconds are over.
        const engine::ObjectId text = EncourageText->gameObject()->id();
        engine::tw::DOFade(EncourageText, 0, kTextFadeSeconds)
            .SetEase(engine::Ease::InExpo)
            .OnComplete([text] {
                if (engine::GameObject* o = engine::World::Get().Get(text)) o->SetActive(false);
            });
    }
    RibbonPosChange();
    if (Ribbon) {
        Ribbon->gameObject()->SetActive(true);
        // Set before the tween starts, so that every slide begins at the anchor, x = -28, and not
        // where the last one ended.
        Ribbon->SetAnchoredPosition(RabbonAnchor);
        const uint64_t self = serial();
        engine::tw::DOAnchorPosX(Ribbon, Ribbon->sizeDelta().x, kRibbonSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                auto* me = engine::World::Get().ResolveComponent<EncourageCtrl>(self);
                if (!me) return;
                me->isPlaying = false;
                if (me->Ribbon) me->Ribbon->gameObject()->SetActive(false);
            });
    }
    if (TextRt) TextRt->SetAnchoredPosition(TextAnchor);
    StartCoroutine(ParticlePlay());
}

void EncourageCtrl::RibbonPosChange() {
    const bool banner = banner_space::Shown(world());
    RabbonAnchor = banner ? engine::Vector2{-28, -185} : engine::Vector2{-28, -215};
    TextAnchor = banner ? engine::Vector2{0, -177} : engine::Vector2{0, -207};
}

void EncourageCtrl::LayoutChange(bool squareGrid) {
    const bool banner = banner_space::Shown(world());
    const float aspect =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    float ribbon = 0, text = 0;
    // The 0.01 tolerance lets a screen that falls just short of kTallAspect through rounding still
    // count as tall.
    if (aspect - LetterLayout::kTallAspect > -0.01f && squareGrid) {
        ribbon = banner ? -525.0f : -585.0f;
        text = banner ? -515.0f : -575.0f;
    } else if (aspect - LetterLayout::kTallAspect > -0.01f) {
        ribbon = banner ? -455.0f : -505.0f;
        text = banner ? -445.0f : -495.0f;
    } else {
        ribbon = banner ? -465.0f : -515.0f;
        text = banner ? -455.0f : -505.0f;
    }
    RabbonAnchor = {0, ribbon};
    TextAnchor = {0, text};
    if (Ribbon) Ribbon->SetAnchoredPosition(RabbonAnchor);
    if (TextRt) TextRt->SetAnchoredPosition(TextAnchor);
}

engine::Routine EncourageCtrl::ParticlePlay() {
    for (engine::ui::ParticleEmitter* effect : Firework) {
        if (effect) effect->Play();
        // The gap also follows an empty entry, so the rhythm of the others does not change.
        co_await engine::WaitForSeconds(kFireworkGap);
    }
}
