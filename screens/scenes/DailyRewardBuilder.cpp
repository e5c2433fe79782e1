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
#include "toolkit/views/Style.h"

namespace screens::main_scene {
namespace {

namespace palette = style::palette;

// The value sizes kBoxColors and drives the loop in BuildBoxes. The centring there subtracts a
// fixed 1, which suits three boxes, so another count needs a new formula as well as new colours.
constexpr int kBoxCount = 3;
// Measured from centre to centre: touch squares 220 wide at this pitch leave 50 units between
// neighbours.
constexpr float kBoxSpacing = 270;
// The art is drawn a little larger than the box's square (its touch area):
// the gift fills about two thirds of its picture.
constexpr engine::Vector2 kLookSize{280, 280};
// The boxes' colours, left to right; their ribbons are gold.
constexpr engine::Color kBoxColors[kBoxCount] = {palette::kRed, palette::kBlue, palette::kPurple};

// Puts a finished view into its state before showing: transparent, shrunk and switched off. To
// show it, the object must be activated and both its alpha and its scale raised. The scale is
// overwritten, not multiplied into an earlier one.
engine::GameObject* Faded(engine::GameObject* object, float scale) {
    object->AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    object->transform()->SetLocalScale(engine::Vector3::one() * scale);
    object->SetActive(false);
    return object;
}

// A gift box's look ("Closed" or "Opened"): the tinted box and its gold ribbon.
engine::GameObject* GiftLook(engine::GameObject* box, const char* name, engine::Color color,
                             bool opened) {
    // Centred on the box, the 280 look reaches 30 units past the 220 touch square on each side.
    engine::GameObject* look = scene_kit::Rect(box, name, {0.5f, 0.5f}, {0, 0}, kLookSize);
    GiftPicture(look, color, palette::kGold, opened);
    return look;
}

// Each box gets its own touch area, two looks, a flash mask and a DailyRewardBox that holds their
// ids. The controller receives the boxes in the order they are built.
void BuildBoxes(engine::GameObject* panel, DailyRewardViewController* controller) {
    for (int i = 0; i < kBoxCount; ++i) {
        // Box 0 lands at -270, box 1 at 0 and box 2 at 270, so the row is centred on the panel.
        const float x = (static_cast<float>(i) - 1) * kBoxSpacing;
        engine::GameObject* object = scene_kit::Rect(panel, "Box" + std::to_string(i),
                                                     {0.5f, 0.5f}, {x, 40}, {220, 220});
        // The position is written again after the pivot, so that {x, 40} is where the box's centre
        // ends up.
        object->transform()->SetPivot({0.5f, 0.5f});
        object->transform()->SetAnchoredPosition({x, 40});
        // The whole square takes the touch; the art is drawn by the looks.
        engine::Color touch = palette::kWhite;
        touch.a = 0;
        scene_kit::AddImage(object, touch, true);
        auto* button = object->AddComponent<engine::ui::Button>();
        // The looks and the mask are children of this object, so the group's alpha fades the whole
        // box at once.
        object->AddComponent<engine::ui::CanvasGroup>();
        engine::GameObject* closed = GiftLook(object, "Closed", kBoxColors[i], false);
        engine::GameObject* opened = GiftLook(object, "Opened", kBoxColors[i], true);
        // A box starts with one look showing: the closed one is left active and this one waits.
        opened->SetActive(false);
        // The flash of a pick: the box's own shape in white.
        engine::GameObject* mask =
            scene_kit::Rect(object, "Mask", {0.5f, 0.5f}, {0, 0}, kLookSize);
        // Transparent white: the flash stays unseen until its alpha is raised. It takes the same
        // size as the looks so that its outline matches theirs.
        engine::Color flash = palette::kWhite;
        flash.a = 0;
        scene_kit::AddSprite(mask, style::sprite::kGift, flash);
        auto* box = object->AddComponent<DailyRewardBox>();
        box->btn = object->id();
        box->giftBoxMask = mask->id();
        box->closedLook = closed->id();
        box->openedLook = opened->id();
        // The handler captures the raw component pointer and is registered with that same
        // component, so keep the two arguments in step.
        button->onClick.Add(box, [box] { box->Select(); });
        // Boxes are pushed from left to right, so entry i of the list is the object "Box" + i.
        controller->candicateBoxs.push_back(object->id());
    }
}

void BuildCoinReward(engine::GameObject* panel, DailyRewardViewController* controller) {
    engine::GameObject* coin =
        scene_kit::Rect(panel, "RotateCoin", {0.5f, 0.5f}, {0, 0}, {220, 220});
    coin->transform()->SetPivot({0.5f, 0.5f});
    coin->transform()->SetAnchoredPosition({0, 0});
    scene_kit::AddSprite(coin, style::sprite::kCoin);
    // The amount is a child of the coin, hung from its bottom edge, so it fades and scales
    // together with the coin.
    engine::GameObject* reward = scene_kit::Rect(coin, "Reward", {0.5f, 0}, {0, -120}, {400, 110});
    scene_kit::AddText(reward, "", style::type::kTitle, palette::kInk)->fontStyle =
        engine::ui::FontStyle::Bold;
    // The group added here sits on the coin, so its zero alpha hides the amount under it too.
    Faded(coin, 0.6f);
    controller->rotateCoinObject = coin->id();
    // The amount's text is left empty above; the controller gets the id of its object.
    controller->rewardText = reward->id();
}

// Builds a white card with the two prices side by side and a message under them. The controller
// gets the card and its three empty texts; the hint glyph and the strike bar are fixed and not
// handed over.
void BuildHalfPriceReward(engine::GameObject* panel, DailyRewardViewController* controller) {
    engine::GameObject* half =
        scene_kit::Rect(panel, "HalfPrice", {0.5f, 0.5f}, {0, 20}, {760, 380});
    half->transform()->SetPivot({0.5f, 0.5f});
    half->transform()->SetAnchoredPosition({0, 20});
    scene_kit::AddPanel(half, palette::kWhite);
    engine::GameObject* hint = scene_kit::Rect(half, "Hint", {0.5f, 1}, {0, -30}, {700, 90});
    scene_kit::AddText(hint, scene_kit::kHintGlyph, style::icon_size::kLarge, palette::kBlue);
    // The prices mirror each other at -130 and 130. With a width of 220 each, this leaves 40 units
    // between them.
    engine::GameObject* normal =
        scene_kit::Rect(half, "NormalPrice", {0.5f, 0.5f}, {-130, 10}, {220, 100});
    scene_kit::AddText(normal, "", style::type::kHeading, palette::kMuted);
    // The bar is a child of the old price, so it stays across the middle of that text wherever the
    // text goes. It is 160 wide inside a 220 box.
    engine::GameObject* strike = scene_kit::Rect(normal, "Strike", {0.5f, 0.5f}, {0, 0}, {160, 8});
    scene_kit::AddImage(strike, palette::kRed, false);
    engine::GameObject* price =
        scene_kit::Rect(half, "HalfPriceText", {0.5f, 0.5f}, {130, 10}, {220, 100});
    scene_kit::AddText(price, "", style::type::kTitle, palette::kGreen)->fontStyle =
        engine::ui::FontStyle::Bold;
    engine::GameObject* message = scene_kit::Rect(half, "Message", {0.5f, 0}, {0, 40}, {720, 90});
    scene_kit::AddText(message, "", style::type::kLabel, palette::kInk);
    Faded(half, 0.6f);
    controller->halfPriceObject = half->id();
    controller->halfPriceText = price->id();
    controller->normalPriceText = normal->id();
    controller->halfPriceMessageText = message->id();
}

// Sparkles (stars) around the opened box and the flare behind the coin.
void BuildParticles(engine::GameObject* panel, DailyRewardViewController* controller) {
    // Offsets from the panel's centre, one in each quarter around it.
    const engine::Vector2 places[] = {{-170, 150}, {180, 130}, {-150, -90}, {160, -110}};
    // The loop follows the table's length, so a new place is enough to add a spark.
    for (size_t i = 0; i < std::size(places); ++i) {
        engine::GameObject* spark = scene_kit::Rect(panel, "Particle" + std::to_string(i),
                                                    {0.5f, 0.5f}, places[i], {56, 56});
        scene_kit::AddSprite(spark, style::sprite::kStar);
        spark->SetActive(false);
        controller->particleObjects.push_back(spark->id());
    }
    engine::GameObject* flare =
        scene_kit::Rect(panel, "CoinParticle", {0.5f, 0.5f}, {0, 0}, {90, 90});
    engine::Color glow = palette::kWhite;
    // At 0.8 a fifth of what lies under the star still shows through.
    glow.a = 0.8f;
    scene_kit::AddSprite(flare, style::sprite::kStar, glow);
    flare->SetActive(false);
    controller->coinParticle = flare->id();
}

}  // namespace

// Builds the frame and the controller first, then the parts, each of which writes its ids into the
// controller. The popup is returned switched off.
engine::GameObject* BuildDailyRewardPopup(engine::GameObject* popups, Built& built) {
    const PopupFrame frame = MakePopupFrame(popups, "DailyReward", {900, 1150}, "DAILY REWARD");
    engine::GameObject* popup = frame.popup;
    engine::GameObject* panel = frame.panel;
    AddPopupText(frame.title->gameObject(), &InterfaceTexts::language_daily_reward,
                 "DAILY REWARD");
    // It has to exist before the parts are built: they store ids in it, and the button handlers
    // capture it.
    auto* controller = popup->AddComponent<DailyRewardViewController>();

    engine::GameObject* msg = scene_kit::Rect(panel, "Msg", {0.5f, 0.5f}, {0, 330}, {840, 100});
    PanelText(msg, "", style::type::kBody)->fontStyle = engine::ui::FontStyle::Bold;
    AddPopupText(msg, &InterfaceTexts::language_pick_your_gift, "");
    controller->msgText = msg->id();
    BuildBoxes(panel, controller);
    BuildCoinReward(panel, controller);
    BuildHalfPriceReward(panel, controller);
    BuildParticles(panel, controller);

    engine::ui::Button* video = scene_kit::Button(panel, "VideoBtn", {0.5f, 0}, {0, 60}, {460, 150},
                                                  palette::kPurple, scene_kit::kVideoGlyph,
                                                  controller, [controller] { controller->WatchVideo(); });
    // The caption is found by its child name, "Label", which must match the name scene_kit::Button
    // gives it. The larger size suits a glyph in place of a word.
    video->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>()->fontSize =
        style::icon_size::kMedium;
    controller->WatchVideoBtnObject = video->gameObject()->id();
    // It stands 160 units above the video button. Both are 150 high, so 10 units stay free between
    // them.
    engine::ui::Button* collect =
        scene_kit::Button(panel, "CollectBtn", {0.5f, 0}, {0, 220}, {460, 150}, palette::kGreen,
                          "COLLECT", controller, [controller] { controller->TakeReward(); });
    AddPopupText(collect->gameObject()->transform()->Find("Label")->gameObject(),
                 &InterfaceTexts::language_collect, "COLLECT");
    // The popup starts with the video button on show and this one hidden.
    collect->gameObject()->SetActive(false);
    controller->CollectBtnRect = collect->gameObject()->id();
    PopupCloseButton(panel, controller, [controller] { controller->CloseView(); });

    // Centred in the panel like RotateCoin, so the flight starts where the coin is shown.
    engine::GameObject* place =
        scene_kit::Rect(panel, "CoinPlace", {0.5f, 0.5f}, {0, 0}, {200, 200});
    controller->coinGeneratePlace = place->id();
    // The target must already be in `built` when this runs, because its id is copied here once.
    // Without a target the controller gets a default id.
    controller->coinTarget = built.coinTarget ? built.coinTarget->id() : engine::ObjectId{};
    // The same path under which RegisterGameScenes registers the coin template.
    controller->coinTemplate = PlayerCoinManager::kCoinTemplatePath;
    popup->SetActive(false);
    return popup;
}

}  // namespace screens::main_scene
