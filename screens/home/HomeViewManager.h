#pragma once
// The home screen's play button and its caption. Each time the screen is
// enabled the button takes one tap again and the caption is set: "play" for
// a player who never played, the level of the unlocked order while levels
// remain, "coming soon" at the end of the level list. A caption whose text is
// not loaded yet is written as soon as the interface texts arrive.
//
// Play(): one tap per appearance; at the level cap (last played order + 2 at
// least the number of levels) it does nothing more; otherwise it makes the
// unlocked level current (an order beyond the list is clamped to it) and
// switches to the play state. When a launch popup is about to show, the
// button is locked for the first second.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class HomeViewManager : public engine::Component {
  public:
    static constexpr float kPopupLockSeconds = 1.0f;

    engine::ObjectId playBtn;    // the object of the play button
    engine::ObjectId LevelText;  // the caption under it
    bool playBtnClick = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Play();
    void EnablePlayBtn();
    // The caption's text for the current progress; nullopt while its
    // interface text is not loaded.
    static std::optional<std::string> CaptionText();

  private:
    void SetCaption();
    void SetPlayButtonEnabled(bool enabled);

    bool captionPending_ = false;
};
