// The bonus-word button of the play screen and the bonus dictionary popup
// ("Popups/BonusWords"): its title and line from the interface texts, the
// found words in a grid of rows ("Panel/Words/<row>/Word") and a close button.
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/labels/LanguageObject.h"
#include "screens/play/BonusWordBtn.h"
#include "screens/play/PlayGameViewController.h"
#include "screens/popups/AccessWordDictionary.h"
#include "screens/popups/BonusDictionaryItem.h"
#include "screens/popups/BonusDictionaryViewController.h"
#include "screens/scenes/PopupBuilders.h"
#include "screens/scenes/SceneKit.h"
#include "screens/sound/ScreenSounds.h"
#include "state/coins/PlayerCoinManager.h"

namespace screens::main_scene {
namespace {

using scene_kit::Hex;

// Also the cell size of the grid. Three columns of 250 with two gaps of 25 come to 800, exactly
// the width of the "Words" area, so a change to the width, the gap or kColumns has to be matched
// there.
constexpr engine::Vector2 kRowSize{250, 90};
constexpr int kColumns = 3;

engine::GameObject* MakeRing(engine::World& world, engine::Transform* parent) {
    engine::GameObject* ring = world.CreateUIObject("Ring", parent);
    ring->transform()->SetSizeDelta({200, 100});
    scene_kit::AddImage(ring, Hex(0xffe27a, 0.8f), false);
    return ring;
}

// A found word of the dictionary: a white card with the word in bold ink.
engine::GameObject* MakeRow(engine::World& world, engine::Transform* parent) {
    // The row is built with an empty word; item->WordText holds the id of the label through which
    // the word can be set later.
    engine::GameObject* row = world.CreateUIObject("Item", parent);
    row->transform()->SetSizeDelta(kRowSize);
    scene_kit::AddPanel(row, style::palette::kWhite, true);
    auto* item = row->AddComponent<BonusDictionaryItem>();
    engine::ui::Text* word =
        scene_kit::Label(row, "Word", "", style::type::kLabel, style::palette::kInk);
    word->fontStyle = engine::ui::FontStyle::Bold;
    // Shifts the word by half the difference between the bottom and top shadow constants; equal
    // constants would leave it at the centre.
    word->transform()->SetAnchoredPosition(
        {0, (style::shadow::kBottom - style::shadow::kTop) / 2});
    item->WordText = word->gameObject()->id();
    auto* button = row->AddComponent<engine::ui::Button>();
    // The listener captures the item as a raw pointer and also names it as the owner; the button
    // and the item sit on the same row object.
    button->onClick.Add(item, [item] { item->checkDetail(); });
    return row;
}

}  // namespace

// The HasTemplate tests make a repeated call harmless for the same world and leave a template that
// is already registered under the path in place.
void RegisterBonusWordTemplates(engine::World& world) {
    if (!world.HasTemplate(BonusWordBtn::kRingTemplatePath))
        world.RegisterTemplate(BonusWordBtn::kRingTemplatePath, MakeRing);
    if (!world.HasTemplate(BonusDictionaryViewController::kItemTemplatePath))
        world.RegisterTemplate(BonusDictionaryViewController::kItemTemplatePath, MakeRow);
}

// Reads built.playController and fills in built.bonusWordBtn, so the play controller must be built
// before this runs and users of the button must come after it.
void BuildBonusWordButton(engine::GameObject* play, Built& built) {
    // The button sits in a place of its own, which the first-bonus-word guide
    // lifts above its overlay.
    engine::GameObject* place =
        scene_kit::Rect(play, "BonusWord", {1, 1}, {-40, -200}, {200, 100});
    // The click handler copies this pointer now; setting built.playController later would not
    // reach it.
    PlayGameViewController* controller = built.playController;
    engine::ui::Button* button = scene_kit::Button(
        place, "Btn", {0.5f, 0.5f}, {0, 0}, {200, 100}, Hex(0x000000, 0.25f),
        scene_kit::kBonusGlyph, controller, [controller] { controller->OnBonusWordBtnTap(); });
    engine::GameObject* object = button->gameObject();
    object->AddComponent<AFXButton>();
    // Created empty and pinned to the button's top right corner; BonusWordBtn receives its id
    // below as the place for the number.
    engine::GameObject* count = scene_kit::Rect(object, "Count", {1, 1}, {10, 10}, {80, 56});
    scene_kit::AddText(count, "", 40, Hex(0xffc83d));
    auto* bonus = object->AddComponent<BonusWordBtn>();
    bonus->self = object->id();
    bonus->bonusWordNumberText = count->id();
    bonus->coinTemplate = PlayerCoinManager::kCoinTemplatePath;
    built.bonusWordBtn = bonus;
}

engine::GameObject* BuildBonusWordsPopup(engine::GameObject* popups, Built& built) {
    // The backdrop fades in and out with the panel (BonusDictionaryViewController).
    engine::Color clear = style::palette::kDim;
    // Only the alpha is cleared. The red, green and blue of the dim colour stay, so raising the
    // alpha gives the usual dim tint.
    clear.a = 0;
    // The title is passed in empty because its text comes through the language object, which gets
    // the label's id below.
    const PopupFrame frame = MakePopupFrame(popups, "BonusWords", {880, 1150}, "", clear);
    engine::GameObject* popup = frame.popup;
    engine::GameObject* panel = frame.panel;
    // The found words are read back before the rows are laid out.
    popup->AddComponent<AccessWordDictionary>();
    auto* controller = popup->AddComponent<BonusDictionaryViewController>();
    // The shadow is the popup's root object and not a child, so its fade is separate from that of
    // the panel, which has a CanvasGroup of its own.
    controller->backgroundShadow = popup->id();

    panel->AddComponent<engine::ui::CanvasGroup>();
    engine::GameObject* content = scene_kit::Rect(panel, "Content", {0.5f, 1}, {0, -150}, {800, 130});
    PanelText(content, "", style::type::kCaption, style::palette::kMuted);
    // Without a language object the ids are not handed over, and the title and the line stay
    // empty.
    if (LanguageObject* texts = built.language) {
        texts->obj_bonus_words_title = frame.title->gameObject()->id();
        texts->obj_bonus_words_content = content->id();
    }

    // The area is 600 high. Five rows take 5 * 90 + 4 * 20 = 530 and a sixth would need 640, so
    // fifteen words fit inside it.
    engine::GameObject* words = scene_kit::Rect(panel, "Words", {0.5f, 1}, {0, -310}, {800, 600});
    auto* grid = words->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = kRowSize;
    grid->spacing = {25, 20};
    // The column count is fixed, so more words add rows downwards and do not widen the grid.
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kColumns;
    grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
    controller->wordItemTransform = words->id();

    // Both motions act on the same panel; the last argument tells the showing one from the hiding
    // one, and the controller keeps their ids.
    controller->showAnimationObj = PopupMotionObject(popup, "Show", panel, true)->id();
    controller->hideAnimationObj = PopupMotionObject(popup, "Hide", panel, false)->id();

    engine::ui::Button* close = scene_kit::Button(
        panel, "CloseBtn", {0.5f, 0}, {0, 60}, {400, 140}, style::palette::kRed,
        scene_kit::kCloseGlyph, controller, [controller] { controller->CloseView(); });
    // This button is given the close_click sound type in place of the default that the bonus
    // button keeps.
    close->gameObject()->AddComponent<AFXButton>()->UIAFXType = UIAFX::close_click;
    // Left inactive once everything is attached, so the finished popup stays hidden until it is
    // activated, which is also when popups join the stack.
    popup->SetActive(false);
    return popup;
}

}  // namespace screens::main_scene
