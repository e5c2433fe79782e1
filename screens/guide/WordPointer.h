#pragma once
// A finger that slides over the blocks of one word of the board, from the
// first to the last, again and again while its object is enabled: the
// pointer that the second-play guide shows after a wrong attempt.
#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/SequenceHandle.h"

class WordPointer : public engine::Component {
  public:
    static constexpr float kStepSeconds = 0.4f;
    static constexpr float kRestSeconds = 0.5f;

    std::string word;  // a level word, as the level file writes it

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::SequenceHandle loop_;
};
