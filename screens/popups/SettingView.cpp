/*
 * Connects the popup's buttons to GameSetting and to the link opener. A tap writes the opposite of
 * the stored value, and the change event then comes back through onSettingChange to redraw the
 * matching switch. The subscription lasts from enable to disable, and enabling redraws all three
 * switches first, which picks up changes made in between. Support requests take the device report
 * from support_mail and leave as a mail draft.
 */
#include "screens/popups/SettingView.h"

#include "platform/device/LinkOpener.h"
#include "platform/engine/World.h"
#include "screens/popups/PopupKit.h"
#include "screens/popups/SettingViewController.h"
#include "screens/popups/SupportMail.h"
#include "screens/shell/ApplicationController.h"
#include "state/app/GameSetting.h"
#include "state/config/GameConfig.h"
#include "toolkit/widgets/UISwitchButton.h"

void SettingView::OnEnable() {
    GameSetting* settings = GameSetting::Instance;
    // Without settings there is neither a redraw nor a subscription until the next enable.
    if (!settings) return;
    Redraw(soundBtn, settings->SoundOn());
    Redraw(musicBtn, settings->MusicOn());
    Redraw(NotificationBtn, settings->NotificaitonOn());
    settings->SettingChange.Add(
        this, [this](const std::string& name, bool value) { onSettingChange(name, value); });
}

// The handler captures this view, so it is removed here; otherwise repeated enables would stack up
// handlers.
void SettingView::OnDisable() {
    if (GameSetting::Instance) GameSetting::Instance->SettingChange.RemoveAll(this);
}

void SettingView::Redraw(engine::ObjectId button, bool on) {
    engine::GameObject* object = popup_kit::Object(world(), button);
    if (auto* toggle = object ? object->GetComponent<UISwitchButton>() : nullptr) {
        toggle->SetButtonState(on);
    }
}

void SettingView::ChangeSound() {
    if (GameSetting* s = GameSetting::Instance) s->SetSoundOn(!s->SoundOn());
}

void SettingView::ChangeMusic() {
    if (GameSetting* s = GameSetting::Instance) s->SetMusicOn(!s->MusicOn());
}

void SettingView::ChangeNotification() {
    if (GameSetting* s = GameSetting::Instance) s->SetNotificaitonOn(!s->NotificaitonOn());
}

// The value passed with the event is ignored and the stored one is read again, so the switch shows
// what GameSetting holds now. A name that matches none of the three redraws nothing.
void SettingView::onSettingChange(const std::string& changeSettingName, bool) {
    GameSetting* s = GameSetting::Instance;
    if (!s) return;
    if (changeSettingName == GameSetting::Sound) Redraw(soundBtn, s->SoundOn());
    if (changeSettingName == GameSetting::Music) Redraw(musicBtn, s->MusicOn());
    if (changeSettingName == GameSetting::Notification) {
        Redraw(NotificationBtn, s->NotificaitonOn());
    }
}

void SettingView::OpenShop() {
    engine::OpenLink(&world(), GameConfig::privacy_policy_url);
}

void SettingView::GetSupport() {
    if (SettingViewController::Instance) SettingViewController::Instance->CloseView();
    // Must be set before the draft is opened, since opening it can send the game to the
    // background.
    if (ApplicationController::Instance)
        ApplicationController::Instance->applicationPauseByAd = true;
    const std::string address = GameConfig::support_email;
    ShareImageByEmail(address, {address}, support_mail::kSubject,
                      support_mail::Body(support_mail::Collect()));
}

bool SettingView::ShareImageByEmail(const std::string&, const std::vector<std::string>& to,
                                    const std::string& title, const std::string& text) {
    // A static method has no component whose world it could use, so it takes the current one.
    engine::World* world = engine::World::Current();
    return engine::OpenMailDraft(world, engine::MailDraft{to, title, text});
}
