#pragma once
// The running figure of a level: every tap (or Space) turns it to the next
// direction of the level's cycle at the cost of a step; it must take every
// diamond before the steps run out and without touching a terminator. The
// score is the steps left times the diamonds taken; a won game that beats
// the level's high score stores it.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"

namespace diamond_levels {

class ChangeSceneScript;

class PlayerBehaviourScript : public engine::Component {
  public:
    enum class GameState : int { Loaded = 0, Playing = 1, Over = 2 };

    ChangeSceneScript* globalData = nullptr;
    float speed = 3;
    int stepsLeft = 5;
    float slowdownDelta = 0.01f, slowdownMinimal = 0.1f;
    engine::ObjectId stepsLeftBarText, diamondsLeftText, gameOverText, currentScoreText,
        highScoreText, currentLevelText;
    engine::ObjectId playmodeCanvas, gameOverCanvas;
    engine::ObjectId audioSource;  // the level music
    engine::ObjectId nextLevelButton;
    engine::ObjectId particleEffect;  // the figure's sparkle
    bool resetHighScore = false;
    bool tabScreen = false;
    int takenDiamonds = 0, availableDiamonds = 0;
    GameState gameState = GameState::Loaded;
    bool updateCanvas = true;
    bool isColliding = false;  // a trigger contact was handled this frame
    bool gameWon = false;
    int direction = 1;
    std::vector<engine::Vector3> arrows{{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}};
    std::vector<int> speedDeltas{0, 0, 0, 0};
    int arrowsLength = 4, speedDeltasLength = 4;

    void printCanvas();
    void consumeStep();
    void endGame();
    int showScores(int score);
    void sendMetrics(int level, int score, bool win);
    void turnPlayer() {}
    void ShowAd() {}

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void Write(engine::ObjectId label, const std::string& text);
    void SetShown(engine::ObjectId object, bool shown);
    void WatchTaps();

    // Fingers whose press this level saw: a press that began in the scene
    // before (the click on its button) ends as no tap here.
    std::vector<int> pressesSeen_;
};

}  // namespace diamond_levels
