// The daily reward popup: the message, three gift boxes, the coin and the
// half-price reward views, the video and collect buttons, a close button
// (the same as the back key: no reward) and the coin flight's places.
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/popups/DailyRewardBox.h"
#include "screens/popups/DailyRewardViewController.h"
#include "screens/scenes/PopupBuilders.h"
#include "screens/scenes/SceneKit.h"
#include "state/coins/PlayerCoinManager.h"

namespace screens::main_scene {
namespace {

using scene_kit::Hex;

constexpr int kBoxCount = 3;
constexpr float kBoxSpacing = 270;

engine::GameObject* Faded(engine::GameObject* object, float scale) {
    object->AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    object->transform()->SetLocalScale(engine::Vector3::one() * scale);
    object->SetActive(false);
    return object;
}

void BuildBoxes(engine::GameObject* panel, DailyRewardViewController* controller) {
    for (int i = 0; i < kBoxCount; ++i) {
        const float x = (static_cast<float>(i) - 1) * kBoxSpacing;
        engine::ui::Button* button =
            scene_kit::Button(panel, "Box" + std::to_string(i), {0.5f, 0.5f}, {x, 40}, {220, 220},
                              Hex(0xe8553d), "?", nullptr, nullptr);
        engine::GameObject* object = button->gameObject();
        object->transform()->SetPivot({0.5f, 0.5f});
        object->transform()->SetAnchoredPosition({x, 40});
        object->AddComponent<engine::ui::CanvasGroup>();
        engine::GameObject* ribbon =
            scene_kit::Rect(object, "Ribbon", {0.5f, 0.5f}, {0, 0}, {44, 220});
        scene_kit::AddImage(ribbon, Hex(0xffc83d), false);
        object->transform()->Find("Label")->SetAsLastSibling();
        engine::GameObject* mask = scene_kit::Fill(object, "Mask");
        scene_kit::AddImage(mask, Hex(0xffffff, 0), false);
        auto* box = object->AddComponent<DailyRewardBox>();
        box->btn = object->id();
        box->giftBoxMask = mask->id();
        button->onClick.Add(box, [box] { box->Select(); });
        controller->candicateBoxs.push_back(object->id());
    }
}

void BuildCoinReward(engine::GameObject* panel, DailyRewardViewController* controller) {
    engine::GameObject* coin =
        scene_kit::Rect(panel, "RotateCoin", {0.5f, 0.5f}, {0, 0}, {220, 220});
    coin->transform()->SetPivot({0.5f, 0.5f});
    coin->transform()->SetAnchoredPosition({0, 0});
    scene_kit::AddImage(coin, Hex(0xffc83d), false);
    scene_kit::Label(coin, "Mark", "$", 120, Hex(0xb07d10));
    engine::GameObject* reward = scene_kit::Rect(coin, "Reward", {0.5f, 0}, {0, -120}, {400, 110});
    scene_kit::AddText(reward, "", 90, Hex(0xffe27a));
    Faded(coin, 0.6f);
    controller->rotateCoinObject = coin->id();
    controller->rewardText = reward->id();
}

void BuildHalfPriceReward(engine::GameObject* panel, DailyRewardViewController* controller) {
    engine::GameObject* half =
        scene_kit::Rect(panel, "HalfPrice", {0.5f, 0.5f}, {0, 20}, {760, 380});
    half->transform()->SetPivot({0.5f, 0.5f});
    half->transform()->SetAnchoredPosition({0, 20});
    scene_kit::AddImage(half, Hex(0x000000, 0.25f), false);
    engine::GameObject* hint = scene_kit::Rect(half, "Hint", {0.5f, 1}, {0, -30}, {700, 90});
    scene_kit::AddText(hint, scene_kit::kHintGlyph, 64);
    engine::GameObject* normal =
        scene_kit::Rect(half, "NormalPrice", {0.5f, 0.5f}, {-130, 10}, {220, 100});
    scene_kit::AddText(normal, "", 72, Hex(0xb0b8c0));
    engine::GameObject* strike = scene_kit::Rect(normal, "Strike", {0.5f, 0.5f}, {0, 0}, {160, 8});
    scene_kit::AddImage(strike, Hex(0xe8553d), false);
    engine::GameObject* price =
        scene_kit::Rect(half, "HalfPriceText", {0.5f, 0.5f}, {130, 10}, {220, 100});
    scene_kit::AddText(price, "", 84, Hex(0x7ee07e));
    engine::GameObject* message = scene_kit::Rect(half, "Message", {0.5f, 0}, {0, 30}, {740, 90});
    scene_kit::AddText(message, "", 44);
    Faded(half, 0.6f);
    controller->halfPriceObject = half->id();
    controller->halfPriceText = price->id();
    controller->normalPriceText = normal->id();
    controller->halfPriceMessageText = message->id();
}

void BuildParticles(engine::GameObject* panel, DailyRewardViewController* controller) {
    const engine::Vector2 places[] = {{-170, 150}, {180, 130}, {-150, -90}, {160, -110}};
    for (size_t i = 0; i < std::size(places); ++i) {
        engine::GameObject* spark = scene_kit::Rect(panel, "Particle" + std::to_string(i),
                                                    {0.5f, 0.5f}, places[i], {46, 46});
        scene_kit::AddImage(spark, Hex(0xfff3b0), false);
        spark->SetActive(false);
        controller->particleObjects.push_back(spark->id());
    }
    engine::GameObject* flare =
        scene_kit::Rect(panel, "CoinParticle", {0.5f, 0.5f}, {0, 0}, {90, 90});
    scene_kit::AddImage(flare, Hex(0xfff3b0, 0.8f), false);
    flare->SetActive(false);
    controller->coinParticle = flare->id();
}

}  // namespace

engine::GameObject* BuildDailyRewardPopup(engine::GameObject* popups, Built& built) {
    engine::GameObject* popup = scene_kit::Fill(popups, "DailyReward");
    scene_kit::AddImage(popup, Hex(0x000000, 0.6f));
    engine::GameObject* panel = scene_kit::Rect(popup, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 1150});
    scene_kit::AddImage(panel, Hex(0x2c4a6b));
    engine::GameObject* title = scene_kit::Rect(panel, "Title", {0.5f, 1}, {0, -40}, {800, 130});
    scene_kit::AddText(title, "DAILY REWARD", 72);
    AddPopupText(title, &InterfaceTexts::language_daily_reward, "DAILY REWARD");
    auto* controller = popup->AddComponent<DailyRewardViewController>();

    engine::GameObject* msg = scene_kit::Rect(panel, "Msg", {0.5f, 0.5f}, {0, 330}, {840, 100});
    scene_kit::AddText(msg, "", 54);
    AddPopupText(msg, &InterfaceTexts::language_pick_your_gift, "");
    controller->msgText = msg->id();
    BuildBoxes(panel, controller);
    BuildCoinReward(panel, controller);
    BuildHalfPriceReward(panel, controller);
    BuildParticles(panel, controller);

    engine::ui::Button* video = scene_kit::Button(panel, "VideoBtn", {0.5f, 0}, {0, 60}, {460, 150},
                                                  Hex(0x8a4fd0), scene_kit::kVideoGlyph, controller,
                                                  [controller] { controller->WatchVideo(); });
    controller->WatchVideoBtnObject = video->gameObject()->id();
    engine::ui::Button* collect =
        scene_kit::Button(panel, "CollectBtn", {0.5f, 0}, {0, 220}, {460, 150}, Hex(0x3fb55a),
                          "COLLECT", controller, [controller] { controller->TakeReward(); });
    AddPopupText(collect->gameObject()->transform()->Find("Label")->gameObject(),
                 &InterfaceTexts::language_collect, "COLLECT");
    collect->gameObject()->SetActive(false);
    controller->CollectBtnRect = collect->gameObject()->id();
    scene_kit::Button(panel, "CloseBtn", {1, 1}, {-20, -20}, {110, 110}, Hex(0x000000, 0.3f),
                      scene_kit::kCloseGlyph, controller,
                      [controller] { controller->CloseView(); });

    engine::GameObject* place =
        scene_kit::Rect(panel, "CoinPlace", {0.5f, 0.5f}, {0, 0}, {200, 200});
    controller->coinGeneratePlace = place->id();
    controller->coinTarget = built.coinTarget ? built.coinTarget->id() : engine::ObjectId{};
    controller->coinTemplate = PlayerCoinManager::kCoinTemplatePath;
    popup->SetActive(false);
    return popup;
}

}  // namespace screens::main_scene
