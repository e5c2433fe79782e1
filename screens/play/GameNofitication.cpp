/*
 * Shows a short message by writing the text and sliding the toast through two chained tweens, down
 * to anchored y 0 and back to its parked height. Start ties it to the letter handler's
 * wrong-length event, and OnEnable tints and parks it. moving_ guards the whole round trip: move
 * sets it, and the end of the return slide or OnDisable clears it.
 */
#include "screens/play/GameNofitication.h"

#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/World.h"
#include "platform/text/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/home/ScreenTexts.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

void GameNofitication::Awake() {
    if (!rt) rt = transform();
}

engine::Transform* GameNofitication::Rect() {
    // The fallback is repeated here so that a call made before Awake gets a rectangle too.
    if (!rt) rt = transform();
    return rt;
}

void GameNofitication::Start() {
    if (PickupedLetterHandler* handler = PickupedLetterHandler::Instance) {
        handler->onWordLengthWrong.Add(this, [this] { onWrongWordLength(); });
    }
}

float GameNofitication::ParkedY() {
    // Measured at each call, so a resized toast parks by its present height: one 90 high parks at
    // 100.
    return Rect()->sizeDelta().y + kParkMargin;
}

void GameNofitication::Park() {
    Rect()->SetAnchoredPosition({Rect()->anchoredPosition().x, ParkedY()});
}

void GameNofitication::OnEnable() {
    const int last =
        GameData::Instance ? GameData::Instance->LastPlayingLevelOrder() : GameData::kDefaultLevel;
    engine::GameObject* imageObject = world().Get(img);
    if (auto* image = imageObject ? imageObject->GetComponent<engine::ui::Image>() : nullptr) {
        image->color = BackgroundControl::ColorByLevel(last);
    }
    engine::GameObject* textObject = world().Get(content);
    if (auto* text = textObject ? textObject->GetComponent<engine::ui::Text>() : nullptr) {
        text->color = engine::Color::white();
    }
    Park();
}

void GameNofitication::OnDisable() {
    moveTween.Kill();
    // A killed slide does not reach the callback that clears the flag. Left set, it would make
    // move return early for every later message.
    moving_ = false;
    Park();
}

void GameNofitication::SetText(const std::string& value) {
    engine::GameObject* textObject = world().Get(content);
    if (auto* text = textObject ? textObject->GetComponent<engine::ui::Text>() : nullptr) {
        text->text = value;
    }
}

void GameNofitication::onWrongWordLength() {
    SetText(screen_texts::Shaped(
        screen_texts::Find(&InterfaceTexts::language_wrong_word_length).value_or("")));
    move();
}

void GameNofitication::onBounsWordAlreayFound(const std::string& word) {
    const std::string format =
        screen_texts::Find(&InterfaceTexts::language_bonus_word_already_found).value_or("");
    SetText(screen_texts::Shaped(engine::Format(format, word)));
    move();
}

void GameNofitication::move() {
    if (moving_) return;
    moving_ = true;
    const uint64_t serial = this->serial();
    auto alive = [serial]() -> GameNofitication* {
        engine::World* w = engine::World::Current();
        return w ? w->ResolveComponent<GameNofitication>(serial) : nullptr;
    };
    moveTween = engine::tw::DOAnchorPosY(Rect(), 0, kSlideSeconds);
    moveTween.OnComplete([alive] {
        GameNofitication* self = alive();
        if (!self) return;
        // The return leg replaces moveTween, so OnDisable kills whichever leg is running. The full
        // trip lasts 1.5 s: 0.5 down, 0.5 held and 0.5 up.
        self->moveTween = engine::tw::DOAnchorPosY(self->Rect(), self->ParkedY(), kSlideSeconds);
        self->moveTween.SetDelay(kHoldSeconds);
        self->moveTween.OnComplete([alive] {
            if (GameNofitication* me = alive()) {
                me->moveTween = engine::TweenHandle();
                me->moving_ = false;
            }
        });
    });
}
