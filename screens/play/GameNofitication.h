#pragma once
// A toast that slides down from above its anchor to tell the player that a
// word has the wrong length, and back up after half a second. A message that
// comes while the toast is moving changes its text but does not restart the
// slide. Parked at anchored y = its height + 10 when enabled or disabled;
// disabling also stops a slide under way.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "platform/tween/TweenHandle.h"

class GameNofitication : public engine::Component {
  public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kParkMargin = 10;

    engine::Transform* rt = nullptr;  // the toast's rectangle (own transform when unset)
    engine::ObjectId content;         // its text
    engine::ObjectId img;             // its background image
    engine::TweenHandle moveTween;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void onWrongWordLength();
    // Shows the already-found bonus word text and slides; nothing calls it.
    void onBounsWordAlreayFound(const std::string& word);
    void move();
    bool isMoving() const { return moving_; }
    // The toast's rectangle: rt, or the own transform when unset.
    engine::Transform* Rect();

  private:
    void Park();
    void SetText(const std::string& text);
    float ParkedY();

    bool moving_ = false;
};
