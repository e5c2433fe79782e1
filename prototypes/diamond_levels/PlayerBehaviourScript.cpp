/*
 * Runs one level from its start to game over. Start reads the level's directions and counts its
 * diamonds; Update then moves the figure, turns it on a tap and looks for an end, while trigger
 * contacts take diamonds or end the game. The figure waits in Loaded, the first tap makes it
 * Playing, and endGame makes it Over. The step and diamond labels are redrawn in Update when
 * updateCanvas is set.
 */
#include "prototypes/diamond_levels/PlayerBehaviourScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/anim/Animation.h"
#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Collider.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "prototypes/diamond_levels/ChangeSceneScript.h"
#include "prototypes/diamond_levels/DiamondLevels.h"
#include "prototypes/diamond_levels/DiamondScript.h"
#include "prototypes/diamond_levels/LevelBehaviours.h"

namespace diamond_levels {

void PlayerBehaviourScript::Write(engine::ObjectId label, const std::string& text) {
    engine::GameObject* o = world().Get(label);
    if (auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr) t->text = text;
}

void PlayerBehaviourScript::SetShown(engine::ObjectId object, bool shown) {
    if (engine::GameObject* o = world().Get(object)) o->SetActive(shown);
}

void PlayerBehaviourScript::Start() {
    // A level runs at full speed, however the last one ended.
    engine::Time::SetTimeScale(1);
    globalData = ChangeSceneScript::Instance();
    gameState = GameState::Loaded;
    engine::GameObject* music = world().Get(audioSource);
    auto* sound = music ? music->GetComponent<engine::SoundSource>() : nullptr;
    if (sound) sound->UnPause();
    availableDiamonds = static_cast<int>(world().FindGameObjectsWithTag("Diamond").size());
    const int level = globalData ? globalData->currentLevel : 1;
    Write(currentLevelText, engine::Format("Level: {0}", level));
    if (sound && globalData && !globalData->musicOn) sound->SetMute(true);
    // The level's table replaces the header's defaults. If either list is empty the figure stays
    // still, since Update would otherwise take a remainder by zero.
    const DirectionTable table = DirectionsFor(level);
    arrows = table.arrows;
    speedDeltas = table.speedDeltas;
    arrowsLength = static_cast<int>(arrows.size());
    speedDeltasLength = static_cast<int>(speedDeltas.size());
}

void PlayerBehaviourScript::WatchTaps() {
    engine::InputMap& input = engine::InputMap::Current();
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::TouchInfo t = input.GetTouch(i);
        if (t.phase == engine::TouchPhase::Began) {
            if (std::find(pressesSeen_.begin(), pressesSeen_.end(), t.fingerId) ==
                pressesSeen_.end())
                pressesSeen_.push_back(t.fingerId);
            continue;
        }
        if (t.phase != engine::TouchPhase::Ended) continue;
        const auto seen = std::find(pressesSeen_.begin(), pressesSeen_.end(), t.fingerId);
        if (seen == pressesSeen_.end()) continue;
        pressesSeen_.erase(seen);
        // This is a flag and not a count, so two taps ending in one frame turn the figure once.
        if (t.tapCount > 0) tabScreen = true;
    }
}

void PlayerBehaviourScript::Update() {
    WatchTaps();
    if (updateCanvas) printCanvas();
    // The figure moves before the tap below is read, so a turn takes effect in the next frame. It
    // keeps moving after the game is over, in slowed time.
    if (gameState != GameState::Loaded && arrowsLength > 0 && speedDeltasLength > 0) {
        // direction only grows, and the remainder makes it a cycle. It starts at 1, so the first
        // tap makes it 2; with four arrows the fourth tap makes it 5, which is index 1 again.
        const int d = direction % arrowsLength;
        const float extra =
            static_cast<float>(speedDeltas[static_cast<size_t>(direction % speedDeltasLength)]);
        transform()->Translate(
            arrows[static_cast<size_t>(d)] * (speed + extra) * world().time().deltaTime,
            engine::Space::Self);
    }
    if (gameState == GameState::Loaded || gameState == GameState::Playing) {
        if (engine::Input::GetKeyDown(engine::KeyCode::Space) || tabScreen) {
            gameState = GameState::Playing;
            ++direction;
            updateCanvas = true;
            consumeStep();
            tabScreen = false;
        }
        if (stepsLeft <= 0) endGame();
        if (takenDiamonds >= availableDiamonds) {
            gameWon = true;
            endGame();
        }
        isColliding = false;
    }
    // With the default fields the scale falls by 0.01 a frame, from 1 to 0.1 in about 90 frames.
    if (gameState == GameState::Over) {
        // Time slows down to its minimum, and stays there.
        engine::Time::SetTimeScale(
            std::max(engine::Time::timeScale() - slowdownDelta, slowdownMinimal));
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        engine::Time::SetTimeScale(1);
        world().LoadScene(kMenuScene);
    }
}

void PlayerBehaviourScript::printCanvas() {
    // One bar for each step, so 5 steps give "|||||". A negative count cast to size_t would ask
    // for a huge string, hence the max.
    Write(stepsLeftBarText, std::string(static_cast<size_t>(std::max(0, stepsLeft)), '|'));
    Write(diamondsLeftText,
          std::to_string(takenDiamonds) + " / " + std::to_string(availableDiamonds));
    updateCanvas = false;
}

void PlayerBehaviourScript::consumeStep() {
    if (stepsLeft > 0) --stepsLeft;
    updateCanvas = true;
}

void PlayerBehaviourScript::OnTriggerEnter(engine::Collider& other) {
    // Every contact counts, also several in one frame.
    engine::GameObject* o = other.gameObject();
    if (o->CompareTag("Diamond")) {
        isColliding = true;
        if (engine::GameObject* fx = world().Get(particleEffect)) {
            if (auto* a = fx->GetComponent<engine::Animation>()) {
                a->Stop();
                a->Play("Sparkle");
            }
        }
        auto* diamond = o->GetComponent<DiamondScript>();
        // The sparkle plays on each contact, but a diamond that is still disappearing can be
        // entered again and must count only once.
        if (diamond && !diamond->WasTaken()) {
            diamond->TakeThis();
            ++takenDiamonds;
        }
        updateCanvas = true;
        return;
    }
    if (o->CompareTag("Terminator")) {
        isColliding = true;
        endGame();
    }
}

void PlayerBehaviourScript::endGame() {
    // Update and a terminator contact can both call this; the first call settles the score and the
    // metrics.
    if (gameState == GameState::Over) return;
    gameState = GameState::Over;
    // 3 steps left and 4 diamonds give 12; with no steps left the score is 0.
    const int score = stepsLeft * takenDiamonds;
    Write(currentScoreText, "Score: " + std::to_string(score));
    Write(gameOverText, gameWon ? "You Won!" : "You Lost");
    // showScores stores a new high score and enableNextLevelButton below asks for it, so a first
    // win can open the next level at once.
    showScores(score);
    sendMetrics(globalData ? globalData->currentLevel : 0, score, gameWon);
    if (engine::GameObject* o = world().Get(nextLevelButton)) {
        if (auto* b = o->GetComponent<engine::ui::Button>())
            b->SetInteractable(LevelBehaviours::enableNextLevelButton());
    }
    SetShown(playmodeCanvas, false);
    SetShown(gameOverCanvas, true);
    if (globalData) ++globalData->adsCounter;
}

int PlayerBehaviourScript::showScores(int score) {
    // Each scene has its own key, such as "Level3highScore".
    const std::string key = world().activeSceneName() + "highScore";
    int high = engine::PlayerPrefs::GetInt(key, 0);
    // A tie is no new record, and a lost game does not raise the stored score.
    const bool beaten = gameWon && high < score;
    if (beaten) {
        high = score;
        engine::PlayerPrefs::SetInt(key, score);
        engine::PlayerPrefs::Save();
    }
    Write(currentScoreText, "Score: " + std::to_string(score));
    Write(highScoreText, "High Score: " + std::to_string(high) + (beaten ? " New!" : ""));
    // Clearing comes after the labels are written, so they still show the score being erased.
    if (resetHighScore) {
        engine::PlayerPrefs::SetInt(key, 0);
        engine::PlayerPrefs::Save();
    }
    return high;
}

void PlayerBehaviourScript::sendMetrics(int level, int score, bool win) {
    engine::EngineAnalytics::Current().CustomEvent(
        "gameOver", {{"level", level}, {"score", score}, {"win", win}});
}

}  // namespace diamond_levels
