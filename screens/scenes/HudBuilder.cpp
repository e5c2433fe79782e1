// The heads-up buttons and the popups of the main scene.
//
// Heads-up buttons (the interface root's button numbers): 0 invite, 1
// settings, 2 back, 3 the coin counter (opens the shop), 4 shuffle, 5 hint,
// 6 rewarded video, 7 bonus words (a place only: the bonus-word button
// is the play screen's), 8 the fan button, which
// lives on the play screen. Each of 0 .. 7 has an enter and a leave
// animation object that the interface root restarts. Button 6 is a place
// whose button, "VideoIcon", the ad manager shows only while a rewarded
// video is ready and play is up.
//
// The dialogs come from their builders (PopupBuilders.h); the special offer
// and the two word dictionaries stay titled panels with a close button,
// registered on the popup stack while shown.
#include <string>
#include <utility>

#include "board/tools/BoardTools.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/complete/NextBtn.h"
#include "screens/home/OnSaleViewController.h"
#include "screens/labels/LanguageObject.h"
#include "screens/labels/PlayerCoinText.h"
#include "screens/labels/PriceLabels.h"
#include "screens/play/BonusWordBtn.h"
#include "screens/root/GuiPopStackView.h"
#include "screens/root/UIViewController.h"
#include "screens/scenes/HudButtonMotion.h"
#include "screens/scenes/MainSceneParts.h"
#include "screens/scenes/PopupBuilders.h"
#include "screens/scenes/SceneKit.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "services/ads/AdManager.h"
#include "screens/sound/ScreenSounds.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/progress/GameData.h"
#include "toolkit/widgets/UIViewAnimatableButton.h"

namespace screens::main_scene {
namespace {

using scene_kit::Hex;

constexpr const char* kFreeGlyph = icons::kCheck;  // free this time
constexpr float kTagGap = 12;

struct HudButton {
    const char* caption;
    engine::Vector2 anchor;
    engine::Vector2 position;
    void (UIViewController::*handler)();
};

// Top row: back or invite, the coin counter, settings; then the tools down
// the sides of the play screen, above the board.
constexpr int kVideoButton = 6;

const HudButton kHudButtons[] = {
    {scene_kit::kInviteGlyph, {0, 1}, {40, -40}, &UIViewController::InviteFriends},
    {scene_kit::kSettingsGlyph, {1, 1}, {-40, -40}, &UIViewController::OpenSettingPage},
    {scene_kit::kBackGlyph, {0, 1}, {40, -40}, &UIViewController::GoBack},
    {"200", {0.5f, 1}, {0, -40}, &UIViewController::OpenIAP},
    {scene_kit::kShuffleGlyph, {0, 1}, {40, -320}, &UIViewController::ShuffleWord},
    {scene_kit::kHintGlyph, {1, 1}, {-40, -320}, &UIViewController::TakeTheHint},
    {scene_kit::kVideoGlyph, {0, 1}, {40, -440}, &UIViewController::PlayRewardVideo},
    {scene_kit::kBonusGlyph, {1, 1}, {-40, -200}, &UIViewController::OpenBonusWordDictionary},
};

engine::ui::Button* HudButtonObject(UIViewController* root, engine::GameObject* hud,
                                    const std::string& name, const HudButton& entry) {
    const engine::Color color =
        entry.handler == &UIViewController::PlayRewardVideo ? style::palette::kPurple
                                                            : style::palette::kBlue;
    return scene_kit::Button(hud, name, entry.anchor, entry.position, {200, 100}, color,
                             entry.caption, root,
                             [root, handler = entry.handler] { (root->*handler)(); });
}

// The coin counter (button 3): a capsule with the coin before the count,
// wide enough for five digits.
void StyleCoinCounter(engine::GameObject* coins) {
    coins->transform()->SetSizeDelta({280, 100});
    engine::ui::Image* face = coins->GetComponent<engine::ui::Image>();
    face->SetSpritePath(style::sprite::kPill);
    face->color = style::palette::kShade;
    face->borderScale = scene_kit::FittedBorderScale(style::sprite::kPill,
                                                     coins->transform()->rect().size());
    engine::GameObject* coin = scene_kit::Rect(coins, "Coin", {0, 0.5f}, {4, 6}, {84, 84});
    scene_kit::AddSprite(coin, style::sprite::kCoin);
    engine::Transform* label = coins->transform()->Find("Label");
    label->SetAnchoredPosition({40, 6});
    label->SetSizeDelta({-96, 0});
    label->gameObject()->GetComponent<engine::ui::Text>()->fontSize = style::type::kLabel;
}

// The video button's place: it enters and leaves with the heads-up buttons,
// and its button inside it comes and goes with the rewarded video.
engine::GameObject* VideoButtonPlace(UIViewController* root, engine::GameObject* hud,
                                     const std::string& name, const HudButton& entry,
                                     AdManager* ads) {
    engine::GameObject* place = scene_kit::Rect(hud, name, entry.anchor, entry.position, {200, 100});
    HudButton icon = entry;
    icon.anchor = {0.5f, 0.5f};
    icon.position = {0, 0};
    engine::GameObject* button =
        HudButtonObject(root, place, AdManager::kVideoIconName, icon)->gameObject();
    button->SetActive(false);
    if (ads) ads->videoBtn = button->id();
    return place;
}

engine::GameObject* Motion(engine::GameObject* parent, const std::string& name,
                           engine::GameObject* button, bool show) {
    engine::GameObject* object = parent->world().CreateGameObject(name, parent->transform());
    auto* motion = object->AddComponent<HudButtonMotion>();
    motion->button = button->id();
    motion->show = show;
    object->SetActive(false);
    return object;
}

// The price tag beside a tool button, towards the middle of the screen
// ("<button>/Price"): the price with its coin ("Price/Cost/Text"), the free
// badge ("Price/Free") and the half-price countdown under it
// ("Price/CountDown/Text", hidden).
struct PriceTag {
    engine::GameObject* cost;
    engine::ui::Text* price;
    engine::GameObject* free;
    engine::GameObject* countDown;
    engine::ui::Text* countDownText;
};

// A child of `button` on its side towards the middle of the screen.
engine::GameObject* Beside(engine::GameObject* button, const std::string& name,
                           engine::Vector2 size) {
    const bool onTheLeft = button->transform()->anchorMin().x < 0.5f;
    engine::GameObject* tag = scene_kit::Rect(button, name, {onTheLeft ? 1.0f : 0.0f, 0.5f},
                                              {onTheLeft ? kTagGap : -kTagGap, 0}, size);
    tag->transform()->SetPivot({onTheLeft ? 0.0f : 1.0f, 0.5f});
    return tag;
}

PriceTag MakePriceTag(engine::GameObject* button) {
    engine::GameObject* tag = Beside(button, "Price", {170, 56});
    engine::GameObject* cost = scene_kit::Fill(tag, "Cost");
    scene_kit::AddImage(cost, Hex(0x000000, 0.45f), false);
    engine::GameObject* coin = scene_kit::Rect(cost, "Coin", {0, 0.5f}, {8, 0}, {40, 40});
    scene_kit::AddImage(coin, Hex(0xffc83d), false);
    engine::GameObject* priceObject = scene_kit::Rect(cost, "Text", {1, 0.5f}, {-6, 0}, {110, 56});
    engine::ui::Text* price = scene_kit::AddText(priceObject, "", 40);
    engine::GameObject* free = scene_kit::Fill(tag, "Free");
    scene_kit::AddImage(free, Hex(0x3fb55a), false);
    scene_kit::Label(free, "Text", kFreeGlyph, 44);
    free->SetActive(false);
    engine::GameObject* countDown =
        scene_kit::Rect(tag, "CountDown", {0.5f, 0}, {0, -44}, {170, 44});
    engine::ui::Text* countDownText = scene_kit::Label(countDown, "Text", "", 34);
    countDown->SetActive(false);
    return {cost, price, free, countDown, countDownText};
}

void AddHintPrice(engine::GameObject* button) {
    const PriceTag tag = MakePriceTag(button);
    auto* label = button->AddComponent<HintPriceObject>();
    label->priceText = tag.price->gameObject()->id();
    label->coundDownText = tag.countDownText->gameObject()->id();
    label->coundDownObject = tag.countDown->id();
    label->FreeGo = tag.free->id();
    label->PriceGo = tag.cost->id();
}

void AddFanPrice(engine::GameObject* button) {
    const PriceTag tag = MakePriceTag(button);
    auto* label = button->AddComponent<FanPriceObject>();
    label->priceText = tag.price->gameObject()->id();
    label->countDownText = tag.countDownText->gameObject()->id();
    label->countDownObject = tag.countDown->id();
    label->FreeGo = tag.free->id();
    label->PriceGo = tag.cost->id();
}

void AddShufflePrice(engine::GameObject* button) {
    const PriceTag tag = MakePriceTag(button);
    button->AddComponent<ShufflePriceObject>()->priceText = tag.price->gameObject()->id();
}

// The video button's reward ("+N") under its caption.
void AddVideoCoins(engine::GameObject* button) {
    engine::GameObject* coins = Beside(button, "Coins", {170, 56});
    scene_kit::AddText(coins, "", 40, Hex(0xffc83d));
    coins->AddComponent<VideoAddCoins>();
}

// A popup with a title ("<name>/Panel/Title", written by the label
// localiser when `localised` is given, else `title`) and a close button
// across the panel's foot.
engine::GameObject* Popup(engine::GameObject* parent, const std::string& name,
                          const std::string& title, bool onSale,
                          engine::ObjectId* localised = nullptr) {
    const PopupFrame frame = MakePopupFrame(parent, name, {880, 700}, localised ? "" : title);
    engine::GameObject* popup = frame.popup;
    if (localised) *localised = frame.title->gameObject()->id();
    if (onSale) {
        // The offer's picture until it has its content: a gift.
        engine::GameObject* gift =
            scene_kit::Rect(frame.panel, "Gift", {0.5f, 0.5f}, {0, 40}, {280, 280});
        GiftPicture(gift, style::palette::kRed);
        popup->AddComponent<OnSaleViewController>();
    } else {
        popup->AddComponent<GuiPopStackView>();
    }
    engine::ui::Button* close = scene_kit::Button(
        frame.panel, "CloseBtn", {0.5f, 0}, {0, 60}, {400, 140}, style::palette::kRed,
        scene_kit::kCloseGlyph, nullptr, [id = popup->id()] {
            engine::World* w = engine::World::Current();
            engine::GameObject* object = w ? w->Get(id) : nullptr;
            if (!object) return;
            if (auto* offer = object->GetComponent<OnSaleViewController>()) {
                offer->CloseView();
                return;
            }
            object->SetActive(false);
        });
    close->gameObject()->AddComponent<AFXButton>()->UIAFXType = UIAFX::close_click;
    popup->SetActive(false);
    return popup;
}

}  // namespace

void BuildHud(engine::World& world, Built& built) {
    UIViewController* root = built.root;
    engine::GameObject* hud = scene_kit::GameCanvas(world, "HUD", 5);
    engine::GameObject* motions = world.CreateGameObject("Motions", hud->transform());
    root->ButtonAnimationController.clear();
    for (int i = 0; i < 8; ++i) {
        const HudButton& entry = kHudButtons[i];
        const std::string name = "Btn" + std::to_string(i);
        engine::GameObject* object =
            i == kVideoButton ? VideoButtonPlace(root, hud, name, entry, built.adManager)
                              : HudButtonObject(root, hud, name, entry)->gameObject();
        engine::GameObject* button =
            i == kVideoButton ? object->transform()->Find(AdManager::kVideoIconName)->gameObject()
                              : object;
        button->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>()->fontSize =
            style::icon_size::kSmall;
        button->AddComponent<AFXButton>();
        auto* animation = object->AddComponent<UIViewAnimatableButton>();
        animation->EnterAnimationControlObject = {Motion(motions, name + "Enter", object, true)};
        animation->EvacuateAnimationControlObject = {
            Motion(motions, name + "Leave", object, false)};
        object->SetActive(false);
        root->ButtonAnimationController.push_back(object->id());
    }
    // The dots of the paid tools fly from the hint and fan buttons; the
    // whole-word dot lands on the picked-word label.
    BoardTools::Scene& tools = BoardTools::scene();
    tools.hintRect = root->ButtonAnimationController[5];
    tools.wholeWordRect = built.fanButton->id();
    if (built.pickupLabelBackground) tools.pickUpBGRect = built.pickupLabelBackground->id();
    // The fan button is part of the play screen and enters with it.
    root->ButtonAnimationController.push_back(built.fanButton->id());
    root->FanBtn = built.fanButton->id();
    built.fanButton->GetComponent<engine::ui::Button>()->onClick.Add(
        root, [root] { root->TakeTheFan(); });
    built.fanButton->AddComponent<AFXButton>();

    engine::GameObject* coins = world.Get(root->ButtonAnimationController[3]);
    coins->SetTag(ApplicationSceneManager::kCoinTargetTag);
    coins->transform()->Find("Label")->gameObject()->AddComponent<PlayerCoinText>();
    StyleCoinCounter(coins);
    coins->GetComponent<AFXButton>()->UIAFXType = UIAFX::buy_click;
    AddShufflePrice(world.Get(root->ButtonAnimationController[4]));
    AddHintPrice(world.Get(root->ButtonAnimationController[5]));
    AddVideoCoins(world.Get(root->ButtonAnimationController[6]));
    AddFanPrice(built.fanButton);
    built.coinTarget = coins;
    if (built.bonusWordBtn) built.bonusWordBtn->coinAnimationDestination = coins->id();
    root->coinTarget = coins->id();
    root->coinGeneratePlace = built.coinPlace->id();
    root->coinTemplate = PlayerCoinManager::kCoinTemplatePath;
    if (built.nextBtn) {
        built.nextBtn->coinTarget = coins->id();
        built.nextBtn->coinTemplate = PlayerCoinManager::kCoinTemplatePath;
    }
}

void BuildPopups(engine::World& world, Built& built) {
    UIViewController* root = built.root;
    engine::GameObject* popups = scene_kit::GameCanvas(world, "Popups", 10);
    LanguageObject* texts = built.language;
    root->dailyRewardPanel = BuildDailyRewardPopup(popups, built)->id();
    root->onSaleViewObject = Popup(popups, "OnSale", "", true, &texts->obj_sale_on_sale)->id();
    root->settingPage = BuildSettingsPopup(popups)->id();
    root->IAPPage = BuildShopPopup(popups)->id();
    root->rateView = BuildRatePopup(popups)->id();
    root->MainDictionaryPage =
        Popup(popups, "Dictionary", scene_kit::kDictionaryGlyph, false)->id();
    // The dialogs' titles and close buttons, as the localiser and the screen sounds know them.
    const std::pair<engine::ObjectId, engine::ObjectId LanguageObject::*> dialogs[] = {
        {root->dailyRewardPanel, &LanguageObject::obj_daily_reward},
        {root->settingPage, &LanguageObject::obj_settings},
        {root->IAPPage, &LanguageObject::obj_shop},
        {root->rateView, &LanguageObject::obj_rate_us},
    };
    for (const auto& [dialog, title] : dialogs) {
        engine::Transform* panel = world.Get(dialog)->transform()->Find("Panel");
        texts->*title = panel->Find("Title")->gameObject()->id();
        panel->Find("CloseBtn")->gameObject()->AddComponent<AFXButton>()->UIAFXType =
            UIAFX::close_click;
    }
    root->BonusWordDictionaryPage = BuildBonusWordsPopup(popups, built)->id();
    root->simpleDictionary =
        Popup(popups, "SimpleDictionary", scene_kit::kDictionaryGlyph, false)->id();
}

}  // namespace screens::main_scene
