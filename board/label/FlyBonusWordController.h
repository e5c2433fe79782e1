#pragma once
// The bonus-word letter flight: when a bonus word is accepted, copies of the
// picked letters fly from their blocks to the bonus-word button, shrinking to
// nothing on the way (0.8 s each, letter i starting i x 0.03 s late). Scene
// changes wait while it flies (the hub's onWordAnimPlaying / onWordAnimStop).
//
// Container i carries letter i. Only letters that have both a container and a
// picked block fly, so a word longer than the containers or than the picked
// path never reads outside them; with nothing to fly the flight ends at once.
// A flight started while another is under way first ends the old one (its
// scene-change wait is lifted and its callback runs), so neither is lost.
#include <functional>
#include <string>
#include <vector>

#include "toolkit/singleton/SingleInstance.h"

namespace engine::ui {
class Text;
}

class FlyBonusWordController : public SingleInstance<FlyBonusWordController> {
  public:
    static constexpr float kFlightSeconds = 0.8f;
    static constexpr float kLetterDelay = 0.03f;

    // --- scene values: one text per letter and its container, in the same order ---
    std::vector<engine::ui::Text*> wordText;
    std::vector<engine::Transform*> wordTextRect;

    void OnEnable() override { DisableAllWordContainers(); }
    void OnDisable() override;

    void OnFoundNewBonusWord(const std::string& word, engine::Transform* target,
                             std::function<void()> callback);
    void ResetWordText();
    void DisableAllWordContainers();

    bool flying() const { return flying_; }

    // Makes `count` letter containers (with their texts) under this object.
    void CreateContainers(int count);

  private:
    void EndFlight();

    bool flying_ = false;
    std::function<void()> callback_;
};
