#pragma once
// The run's coin count and multiplier, shown on the coin label every frame.
// Published as instance() once awake.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace lane_runner {

class GameAttribute : public engine::Component {
  public:
    static GameAttribute* instance();

    int coin = 0;
    int multiply = 1;
    int life = 1;  // nothing reads it
    engine::ObjectId Text_Coin;

    // `coin` grows by coinNUmber times the multiplier.
    void AddCoin(int coinNUmber);

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace lane_runner
