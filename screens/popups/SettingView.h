#pragma once
// The settings popup's content: the sound, music and reminder switches, the
// privacy-policy button and the support button. While enabled, the switches
// follow GameSetting (a tap flips the stored value; the switch is redrawn by
// GameSetting's change event, not by the tap).
//
// OpenShop opens the privacy-policy address in the browser. GetSupport closes
// the popup, marks the coming pause as the game's own and opens a mail draft
// to the support address (GameConfig::support_email) with the device report
// (SupportMail.h). Links go through the world's link opener (LinkOpener.h).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class SettingView : public engine::Component {
  public:
    engine::ObjectId soundBtn, musicBtn, NotificationBtn;  // UISwitchButton objects

    void OnEnable() override;
    void OnDisable() override;

    void ChangeSound();
    void ChangeMusic();
    void ChangeNotification();
    void onSettingChange(const std::string& changeSettingName, bool newValue);
    void OpenShop();
    void GetSupport();
    // The send intent of the phone, on a desktop: a "mailto:" draft.
    static bool ShareImageByEmail(const std::string& path, const std::vector<std::string>& to,
                                  const std::string& title, const std::string& text);

  private:
    void Redraw(engine::ObjectId button, bool on);
};
