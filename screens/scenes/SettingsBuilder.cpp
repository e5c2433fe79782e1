// The settings popup: three switch rows (sound, music, reminders), the
// privacy-policy and support buttons, and a close button.
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/home/InterfaceTextLabel.h"
#include "screens/popups/SettingView.h"
#include "screens/popups/SettingViewController.h"
#include "screens/scenes/PopupBuilders.h"
#include "screens/scenes/SceneKit.h"
#include "toolkit/widgets/UISwitchButton.h"

namespace screens::main_scene {
namespace {

using scene_kit::Hex;

constexpr float kRowHeight = 150;

struct SwitchRow {
    const char* name;
    InterfaceTexts::Text InterfaceTexts::*text;
    const char* fallback;
    void (SettingView::*flip)();
    engine::ObjectId SettingView::*button;
};

const SwitchRow kRows[] = {
    {"Sound", &InterfaceTexts::language_sound, "Sound", &SettingView::ChangeSound,
     &SettingView::soundBtn},
    {"Music", &InterfaceTexts::language_music, "Music", &SettingView::ChangeMusic,
     &SettingView::musicBtn},
    {"Notification", &InterfaceTexts::language_notifications, "Notifications",
     &SettingView::ChangeNotification, &SettingView::NotificationBtn},
};

}  // namespace

void AddPopupText(engine::GameObject* label, InterfaceTexts::Text InterfaceTexts::*member,
                  const std::string& fallback) {
    if (auto* text = label->GetComponent<engine::ui::Text>()) text->text = fallback;
    label->AddComponent<InterfaceTextLabel>()->Show(member);
}

engine::GameObject* BuildSettingsPopup(engine::GameObject* popups) {
    engine::GameObject* popup = scene_kit::Fill(popups, "Settings");
    engine::ui::Image* shadow = scene_kit::AddImage(popup, Hex(0x000000, 0));
    auto* controller = popup->AddComponent<SettingViewController>();
    controller->BackgroundShadow = popup->id();
    engine::GameObject* panel = scene_kit::Rect(popup, "Panel", {0.5f, 0.5f}, {0, 0}, {880, 1150});
    scene_kit::AddImage(panel, Hex(0x2c4a6b));
    panel->AddComponent<engine::ui::CanvasGroup>();
    controller->viewCanvas = panel->id();
    engine::GameObject* title = scene_kit::Rect(panel, "Title", {0.5f, 1}, {0, -40}, {800, 130});
    scene_kit::AddText(title, "SETTINGS", 72);
    AddPopupText(title, &InterfaceTexts::language_settings, "SETTINGS");
    auto* view = panel->AddComponent<SettingView>();
    (void)shadow;

    for (size_t i = 0; i < std::size(kRows); ++i) {
        const SwitchRow& row = kRows[i];
        const float y = -190 - kRowHeight * static_cast<float>(i);
        engine::GameObject* line =
            scene_kit::Rect(panel, row.name, {0.5f, 1}, {0, y}, {780, kRowHeight - 20});
        engine::GameObject* caption = scene_kit::Rect(line, "Text", {0, 0.5f}, {20, 0}, {460, 110});
        scene_kit::AddText(caption, row.fallback, 56)->alignment =
            engine::ui::TextAnchor::MiddleLeft;
        AddPopupText(caption, row.text, row.fallback);
        engine::ui::Button* button =
            scene_kit::Button(line, "Switch", {1, 0.5f}, {-20, 0}, {220, 100}, Hex(0x3fb55a), "",
                              view, [view, flip = row.flip] { (view->*flip)(); });
        engine::GameObject* object = button->gameObject();
        auto* toggle = object->AddComponent<UISwitchButton>();
        engine::GameObject* knob = scene_kit::Rect(object, "Knob", {0.5f, 0.5f}, {55, 0}, {90, 90});
        scene_kit::AddImage(knob, engine::Color::white(), false);
        engine::GameObject* on = scene_kit::Rect(object, "On", {0.5f, 0.5f}, {-45, 0}, {120, 90});
        engine::GameObject* off = scene_kit::Rect(object, "Off", {0.5f, 0.5f}, {45, 0}, {120, 90});
        toggle->xiaobaidian = knob->transform();
        toggle->onPosition = {55, 0};
        toggle->offPosition = {-55, 0};
        toggle->onText = scene_kit::AddText(on, "\u2713", 44);
        toggle->offText = scene_kit::AddText(off, "\u2715", 44);
        view->*row.button = object->id();
    }

    engine::ui::Button* privacy =
        scene_kit::Button(panel, "PrivacyBtn", {0.5f, 0}, {0, 230}, {620, 130}, Hex(0x46698f),
                          "Privacy policy", view, [view] { view->OpenShop(); });
    AddPopupText(privacy->gameObject()->transform()->Find("Label")->gameObject(),
                 &InterfaceTexts::language_privacy_policy, "Privacy policy");
    engine::ui::Button* support =
        scene_kit::Button(panel, "SupportBtn", {0.5f, 0}, {0, 70}, {620, 130}, Hex(0x46698f),
                          "Support", view, [view] { view->GetSupport(); });
    AddPopupText(support->gameObject()->transform()->Find("Label")->gameObject(),
                 &InterfaceTexts::language_support, "Support");
    scene_kit::Button(panel, "CloseBtn", {1, 1}, {-20, -20}, {110, 110}, Hex(0x000000, 0.3f),
                      scene_kit::kCloseGlyph, controller,
                      [controller] { controller->CloseView(); });
    popup->SetActive(false);
    return popup;
}

}  // namespace screens::main_scene
