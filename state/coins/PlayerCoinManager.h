#pragma once
// The coin rules: charges the tools and pays the rewards at the prices of the
// configuration (read at the moment of the call) through GameData, which
// stores the balance at once and raises its change event. The callers check
// the balance before they charge; a balance below zero is stored unchanged.
//
// A completed rewarded video (GUIEventHandler::onRewardVideoCompleted, from
// Start on) pays the video reward and plays the coin flight from
// coinGeneratePlace to coinTarget, the coins made under playViewPlace from the
// template at coinTemplate. The four references are set by the scene (the
// scene manager fills the empty ones when play starts); with any of them
// missing no coin flies.
#include <string>

#include "platform/engine/ObjectId.h"
#include "toolkit/singleton/SingleInstance.h"

class PlayerCoinManager : public SingleInstance<PlayerCoinManager> {
  public:
    static constexpr const char* kCoinTemplatePath = "Prefabs/Coin";
    static constexpr float kFlightSeconds = 0.5f;

    engine::ObjectId coinGeneratePlace;
    engine::ObjectId playViewPlace;
    engine::ObjectId coinTarget;
    std::string coinTemplate;

    void Start() override;

    void PlayerUseAHint();
    void PlayerUseAFan();
    void PlayerUseAShuffle();
    void PlayerFindBonusWord(int bonusWordCnt);
    void PlayerRevealStarWord(int starWordLength);
    void PlayerFinishChapter();
    void PlayerWatchRewardVideo();

    void PlayCoinAnimation();
};
