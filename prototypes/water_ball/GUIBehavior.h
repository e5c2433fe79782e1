#pragma once
// The score: a point per goal; the first team to MaxScore wins, the match
// shows the win screen, and a key pressed after two seconds of it starts
// the match again. The labels show both scores, every swimmer's turbo tank
// and the win message.
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace water_ball {

class GUIBehavior : public engine::Component {
  public:
    int redScore = 0;
    int blueScore = 0;
    int MaxScore = 10;
    float WinScreenTimer = 0;
    std::string WinScreenMessage;
    // Kept for the look of the score screen.
    std::array<std::string, 4> styles{"Score", "Turbo", "Message", "Hint"};
    std::array<engine::ObjectId, 4> swimmers;

    // Labels: the score line, the win message, one turbo label per swimmer.
    engine::ObjectId scoreLabel;
    engine::ObjectId messageLabel;
    std::array<engine::ObjectId, 4> turboLabels;

    void AddPointToScore(bool isRedTeam);

    void Update() override;

  private:
    void Draw();
};

}  // namespace water_ball
