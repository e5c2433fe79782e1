// The settings popup: three switch rows (sound, music, reminders), the
// privacy-policy and support buttons, and a close button.
#include <functional>
#include <utility>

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
#include "toolkit/views/Icons.h"
#include "toolkit/widgets/UISwitchButton.h"

namespace screens::main_scene {
namespace {

namespace palette = style::palette;

// The step from one switch row to the next, not the height of its card: the card is built 20
// shorter, so 130 of the 150 is white panel and 20 is gap.
constexpr float kRowHeight = 150;
constexpr engine::Vector2 kSwitchSize{220, 100};
// How far the knob's centre sits from the track's centre at either end. With the 96 wide knob its
// outer edge reaches 55 + 48 = 103 of the track's half width of 110, which leaves a rim of 7. A
// change to the switch or knob size needs this value worked out again.
constexpr float kKnobTravel = 55;

// What one row needs, as data. The pointers to members let a single loop fill in the label, the
// click action and the view's button field for each row, with no branch per setting.
struct SwitchRow {
    const char* name;
    const char* icon;
    InterfaceTexts::Text InterfaceTexts::*text;
    const char* fallback;
    void (SettingView::*flip)();
    engine::ObjectId SettingView::*button;
};

// Table order is screen order, top to bottom. The name is also the row's object name, so the
// switches end up at paths such as "Sound/Switch".
const SwitchRow kRows[] = {
    {"Sound", icons::kSound, &InterfaceTexts::language_sound, "Sound", &SettingView::ChangeSound,
     &SettingView::soundBtn},
    {"Music", icons::kMusic, &InterfaceTexts::language_music, "Music", &SettingView::ChangeMusic,
     &SettingView::musicBtn},
    {"Notification", icons::kBell, &InterfaceTexts::language_notifications, "Notifications",
     &SettingView::ChangeNotification, &SettingView::NotificationBtn},
};

}  // namespace

// Writes the fallback first and only then adds the label component and asks it to show the member,
// so there is already text in place when the component takes over. A label without a Text still
// gets the component. It stands outside the unnamed namespace because the shop popup's builder
// uses it too.
void AddPopupText(engine::GameObject* label, InterfaceTexts::Text InterfaceTexts::*member,
                  const std::string& fallback) {
    if (auto* text = label->GetComponent<engine::ui::Text>()) text->text = fallback;
    label->AddComponent<InterfaceTextLabel>()->Show(member);
}

namespace {

// A switch ("<row>/Switch"): a capsule track, green when on and muted when
// off, the white knob sliding to the on or off end, a check or a cross on
// the free end. The hit area is the whole track.
engine::GameObject* Switch(engine::GameObject* line, SettingView* view, void (SettingView::*flip)()) {
    // The caption is empty because the track carries a check and a cross instead. A click does no
    // more than call the view's flip method; nothing here moves the knob or changes the colour.
    engine::ui::Button* button =
        scene_kit::Button(line, "Switch", {1, 0.5f}, {-style::space::kM, 0}, kSwitchSize,
                          palette::kGreen, "", view, [view, flip] { (view->*flip)(); });
    engine::GameObject* object = button->gameObject();
    engine::ui::Image* track = object->GetComponent<engine::ui::Image>();
    track->SetSpritePath(style::sprite::kPill);
    // The border scale is worked out for kSwitchSize, so it has to be given the same size as the
    // button above.
    track->borderScale = scene_kit::FittedBorderScale(style::sprite::kPill, kSwitchSize);
    auto* toggle = object->AddComponent<UISwitchButton>();
    toggle->tinted = true;
    toggle->onColor = palette::kGreen;
    toggle->offColor = palette::kMuted;
    // Each glyph lies on the side the knob leaves free. When on, the knob is at +55, so the check
    // sits at -45; when off, the knob is at -55 and the cross shows at +45.
    engine::GameObject* on = scene_kit::Rect(object, "On", {0.5f, 0.5f}, {-45, 4}, {120, 90});
    engine::GameObject* off = scene_kit::Rect(object, "Off", {0.5f, 0.5f}, {45, 4}, {120, 90});
    // Built after the two glyphs so it comes later among the track's children, and placed at the
    // on end to begin with.
    engine::GameObject* knob =
        scene_kit::Rect(object, "Knob", {0.5f, 0.5f}, {kKnobTravel, 0}, {96, 96});
    // With the pivot in the middle, the on and off positions below are plain distances from the
    // track's centre, equal on both sides.
    knob->transform()->SetPivot({0.5f, 0.5f});
    scene_kit::AddSprite(knob, style::sprite::kKnob);
    toggle->xiaobaidian = knob->transform();
    toggle->onPosition = {kKnobTravel, 0};
    toggle->offPosition = {-kKnobTravel, 0};
    toggle->onText = scene_kit::AddText(on, icons::kCheck, style::icon_size::kSmall);
    toggle->offText = scene_kit::AddText(off, icons::kClose, style::icon_size::kSmall);
    return object;
}

// A wide button with an icon before its label.
engine::ui::Button* LinkButton(engine::GameObject* panel, const char* name, float y,
                               const char* icon, const char* caption,
                               InterfaceTexts::Text InterfaceTexts::*text, SettingView* view,
                               std::function<void()> onClick) {
    // The caption goes in twice: here as the button's first text, and below as the fallback of the
    // translated label.
    engine::ui::Button* button =
        scene_kit::Button(panel, name, {0.5f, 0}, {0, y}, {720, 140}, palette::kBlue, caption,
                          view, std::move(onClick));
    // Relies on the button from the scene kit having a child called "Label" that carries a Text;
    // neither lookup is checked.
    engine::Transform* label = button->transform()->Find("Label");
    label->gameObject()->GetComponent<engine::ui::Text>()->fontSize = style::type::kLabel;
    // The icon's width plus the gap between icon and label. The label moves right by half of this
    // and shrinks by all of it, so only its left edge gives way. For a centred label stretched
    // over the button, the left inset becomes iconRoom + kL and the right inset stays kL.
    const float iconRoom = style::icon_size::kMedium + style::space::kL;
    label->SetAnchoredPosition(label->anchoredPosition() + engine::Vector2{iconRoom / 2, 0});
    label->SetSizeDelta({-iconRoom - 2 * style::space::kL, 0});
    // Takes its height from the label, so the icon stays level with the caption if the button
    // template moves its label. The shift above changed only x.
    engine::GameObject* glyph = scene_kit::Rect(button->gameObject(), "Icon", {0, 0.5f},
                                                {style::space::kL, label->anchoredPosition().y},
                                                {style::icon_size::kMedium, 100});
    scene_kit::AddText(glyph, icon, style::icon_size::kSmall);
    AddPopupText(label->gameObject(), text, caption);
    return button;
}

}  // namespace

// Puts the controller on the popup and the view on the panel inside it, then hangs the rows and
// buttons on that view. The popup is returned inactive, so a caller has to activate it to show it.
engine::GameObject* BuildSettingsPopup(engine::GameObject* popups) {
    // The backdrop fades in and out with the panel (SettingViewController).
    engine::Color clear = palette::kDim;
    // Only the alpha is dropped; the colour stays the dim one, ready to be faded in.
    clear.a = 0;
    const PopupFrame frame = MakePopupFrame(popups, "Settings", {880, 1150}, "SETTINGS", clear);
    engine::GameObject* popup = frame.popup;
    engine::GameObject* panel = frame.panel;
    auto* controller = popup->AddComponent<SettingViewController>();
    // The controller gets two separate targets, the popup for the backdrop and the panel for the
    // contents, both as object ids and not as pointers.
    controller->BackgroundShadow = popup->id();
    panel->AddComponent<engine::ui::CanvasGroup>();
    controller->viewCanvas = panel->id();
    AddPopupText(frame.title->gameObject(), &InterfaceTexts::language_settings, "SETTINGS");
    // Has to exist before the rows and link buttons are built, since their click handlers capture
    // this pointer.
    auto* view = panel->AddComponent<SettingView>();

    for (size_t i = 0; i < std::size(kRows); ++i) {
        const SwitchRow& row = kRows[i];
        // Rows go down from the panel's top edge: -190, -340 and -490 for the three entries.
        const float y = -190 - kRowHeight * static_cast<float>(i);
        engine::GameObject* line =
            scene_kit::Rect(panel, row.name, {0.5f, 1}, {0, y}, {780, kRowHeight - 20});
        scene_kit::AddPanel(line, palette::kWhite);
        engine::GameObject* glyph = scene_kit::Rect(line, "Icon", {0, 0.5f},
                                                    {style::space::kL, 4}, {80, 110});
        scene_kit::AddText(glyph, row.icon, style::icon_size::kMedium, palette::kBlue);
        engine::GameObject* caption =
            scene_kit::Rect(line, "Text", {0, 0.5f}, {150, 4}, {380, 110});
        engine::ui::Text* text = PanelText(caption, row.fallback, style::type::kBody);
        text->alignment = engine::ui::TextAnchor::MiddleLeft;
        text->fontStyle = engine::ui::FontStyle::Bold;
        AddPopupText(caption, row.text, row.fallback);
        // Stores the switch's id in the view field named by the table, which links the view to the
        // button that flips its setting.
        view->*row.button = Switch(line, view, row.flip)->id();
    }

    // The two link buttons are placed from the panel's bottom edge, at 230 and 70. The step of 160
    // leaves 20 between buttons that are 140 tall.
    LinkButton(panel, "PrivacyBtn", 230, icons::kShield, "Privacy policy",
               &InterfaceTexts::language_privacy_policy, view, [view] { view->OpenShop(); });
    LinkButton(panel, "SupportBtn", 70, icons::kLifeRing, "Support",
               &InterfaceTexts::language_support, view, [view] { view->GetSupport(); });
    // Closing goes through the controller, which holds both the backdrop and the panel, and not
    // through the view.
    PopupCloseButton(panel, controller, [controller] { controller->CloseView(); });
    popup->SetActive(false);
    return popup;
}

}  // namespace screens::main_scene
