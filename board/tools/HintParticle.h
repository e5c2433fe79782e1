#pragma once
// The flying dot of the letter hint and the whole-word reveal (and of the
// word-search board's letter hint): it runs level with its start, bends onto
// its target along a quadratic curve sampled at 10 points, bursts there in
// the board's current found-word colour and triggers the reveal; the dot
// object is destroyed 1 s after it arrives.
//
// Flight time is the distance in world units / 20 (/ 10 for the word-search
// hint). The interface's world space is screen pixels; one world unit is a
// tenth of the screen height (the height of the game's orthographic view).
//
// Arrival is checked against what happened during the flight: a block that
// was found, emptied or given to another cell meanwhile is not marked hinted
// (the callback still runs, so the board is saved as it stands).
//
// The word-search hint flies to the world position of the word's first key
// (IWordSearchGrid); without a grid or a key the dot closes at once.
#include <array>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"

namespace engine::ui {
class ParticleEmitter;
}
class WordBlocksLetter;

class HintParticle : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Board/HintParticle";
    static constexpr int kPathPoints = 10;
    static constexpr float kBoardSpeed = 20;
    static constexpr float kWordSearchSpeed = 10;
    static constexpr float kCloseDelay = 1;
    static constexpr float kLetterBurstAlpha = 0.5019608f;
    static constexpr float kWordBurstAlpha = 0.78431374f;

    // Registers the dot template with the current world (once per world).
    static void RegisterTemplate();

    engine::GameObject* Dot = nullptr;
    engine::ui::ParticleEmitter* BlueBoom = nullptr;
    engine::ui::ParticleEmitter* BlueSplah = nullptr;
    int PathCount = 0;

    // Letter hint of the letter-block board: on arrival `wbl` becomes hinted
    // and `callback` runs.
    void Hint(engine::Vector3 StartPos, engine::Vector3 endPos, WordBlocksLetter* wbl,
              std::function<void()> callback);
    // Letter hint of the word-search board: to the word's first key, then its hint mark.
    void Hint(engine::Vector3 StartPos, const std::string& word);
    // Whole-word reveal: on arrival the picked-word label shows `word`.
    void WholeWordHint(engine::Vector3 StartPos, engine::Vector3 endPos, const std::string& word);
    void CloseDot();

    bool arrived() const { return arrived_; }

    // The 10 points of the flight from S to E (t = 0.1 .. 1.0).
    static std::array<engine::Vector3, kPathPoints> FlightPath(engine::Vector3 S,
                                                               engine::Vector3 E);
    // Seconds of a flight from S to E at `speed` world units per second.
    static float FlightSeconds(engine::Vector3 S, engine::Vector3 E, float speed);
    // Screen pixels per world unit.
    static float PixelsPerWorldUnit();

  private:
    void Fly(engine::Vector3 S, engine::Vector3 E, float speed, std::function<void()> onArrive);
    void Burst(float alpha);

    bool arrived_ = false;
};
