#pragma once
// Labels of the leftover scenes: a score label, an instructions overlay
// and a row-number display.
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace leftovers {

// The newest Score answers Score::scor() (a world service).
class Score : public engine::Component {
  public:
    static Score* scor();
    void Awake() override;
    // The label on this object reads "Score: " and the number.
    void Update_Score(int score);
};

// Shown until a tap ends or Space goes down.
class InstructionsScript : public engine::Component {
  public:
    engine::ObjectId instructions;
    bool touched = false;

    void Start() override;
    void Update() override;
};

class QoGameController : public engine::Component {
  public:
    std::array<int, 8> textNums{};
    std::array<engine::ObjectId, 8> rowText;
    engine::ObjectId scoreText;
    int score = 0;
    int blockNum = 0;  // raised by whatever the scene wires to it
    int prevBlockNum = 0;

    void Start() override;
    void Update() override;
};

}  // namespace leftovers
