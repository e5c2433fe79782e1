// The heads-up buttons and the popups of the main scene.
//
// Heads-up buttons (the interface root's button numbers): 0 invite, 1
// settings, 2 back, 3 the coin counter (opens the shop), 4 shuffle, 5 hint,
// 6 rewarded video, 7 bonus words (a place only), 8 the fan button, which
// lives on the play screen. Each of 0 .. 7 has an enter and a leave
// animation object that the interface root restarts. Button 6 is a place
// whose button, "VideoIcon", the ad manager shows only while a rewarded
// video is ready and play is up.
//
// Popups are places for the dialogs built later (daily reward, special
// offer, settings, shop, rating, dictionaries): a titled panel with a close
// button, registered on the popup stack while shown.
#include <string>

#include "board/tools/BoardTools.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/complete/NextBtn.h"
#include "screens/home/InterfaceTextLabel.h"
#include "screens/home/OnSaleViewController.h"
#include "screens/root/GuiPopStackView.h"
#include "screens/root/UIViewController.h"
#include "screens/scenes/HudButtonMotion.h"
#include "screens/scenes/MainSceneParts.h"
#include "screens/scenes/PopupBuilders.h"
#include "screens/scenes/SceneKit.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "services/ads/AdManager.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/progress/GameData.h"
#include "toolkit/widgets/UIViewAnimatableButton.h"

namespace screens::main_scene {
namespace {

using scene_kit::Hex;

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
    return scene_kit::Button(hud, name, entry.anchor, entry.position, {200, 100},
                             Hex(0x000000, 0.4f), entry.caption, root,
                             [root, handler = entry.handler] { (root->*handler)(); });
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

// Coin counter text follows the balance.
class CoinCounter : public engine::Component {
  public:
    void Update() override;
};

void CoinCounter::Update() {
    auto* text = GetComponent<engine::ui::Text>();
    if (!text || !GameData::Instance) return;
    const std::string value =
        std::to_string(static_cast<long long>(GameData::Instance->CoinBalance()));
    if (text->text != value) text->text = value;
}

// A popup's title: an interface text of the language in play, or `glyph`
// where the texts have none.
struct PopupTitle {
    InterfaceTexts::Text InterfaceTexts::*text = nullptr;
    const char* glyph = "";
};

engine::GameObject* Popup(engine::GameObject* parent, const std::string& name,
                          const PopupTitle& title, bool onSale) {
    engine::GameObject* popup = scene_kit::Fill(parent, name);
    scene_kit::AddImage(popup, Hex(0x000000, 0.6f));
    engine::GameObject* panel = scene_kit::Rect(popup, "Panel", {0.5f, 0.5f}, {0, 0}, {880, 700});
    scene_kit::AddImage(panel, Hex(0x2c4a6b));
    engine::GameObject* heading = scene_kit::Rect(panel, "Title", {0.5f, 1}, {0, -40}, {800, 140});
    scene_kit::AddText(heading, title.glyph, 72);
    if (title.text) {
        heading->AddComponent<InterfaceTextLabel>()->compose = InterfaceTextLabel::Shows(title.text);
    }
    if (onSale) {
        popup->AddComponent<OnSaleViewController>();
    } else {
        popup->AddComponent<GuiPopStackView>();
    }
    engine::GameObject* self = popup;
    scene_kit::Button(panel, "CloseBtn", {0.5f, 0}, {0, 60}, {400, 140}, Hex(0x3fb55a), scene_kit::kCloseGlyph,
                      nullptr, [id = self->id()] {
                          engine::World* w = engine::World::Current();
                          engine::GameObject* object = w ? w->Get(id) : nullptr;
                          if (!object) return;
                          if (auto* offer = object->GetComponent<OnSaleViewController>()) {
                              offer->CloseView();
                              return;
                          }
                          object->SetActive(false);
                      });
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
        auto* caption = object->transform()->Find(i == kVideoButton ? "VideoIcon/Label" : "Label");
        caption->gameObject()->GetComponent<engine::ui::Text>()->fontSize = 44;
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

    engine::GameObject* coins = world.Get(root->ButtonAnimationController[3]);
    coins->SetTag(ApplicationSceneManager::kCoinTargetTag);
    coins->transform()->Find("Label")->gameObject()->AddComponent<CoinCounter>();
    built.coinTarget = coins;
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
    using T = InterfaceTexts;
    const PopupTitle dictionary{nullptr, scene_kit::kDictionaryGlyph};
    root->dailyRewardPanel = BuildDailyRewardPopup(popups, built)->id();
    root->onSaleViewObject = Popup(popups, "OnSale", {&T::language_sale}, true)->id();
    root->settingPage = BuildSettingsPopup(popups)->id();
    root->IAPPage = BuildShopPopup(popups)->id();
    root->rateView = BuildRatePopup(popups)->id();
    root->MainDictionaryPage = Popup(popups, "Dictionary", dictionary, false)->id();
    root->BonusWordDictionaryPage =
        Popup(popups, "BonusWords", {&T::language_bonus_words_title}, false)->id();
    root->simpleDictionary = Popup(popups, "SimpleDictionary", dictionary, false)->id();
}

}  // namespace screens::main_scene
