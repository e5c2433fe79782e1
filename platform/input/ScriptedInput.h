#pragma once
// Input from a script, for headless runs and tests. Events are delivered by
// the next Poll (Push) or by the Poll of a given frame (PushAt); frames are
// counted by Poll calls, the first being frame 0.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/input/IInputSource.h"

namespace engine {

class ScriptedInput : public IInputSource {
  public:
    void Push(const InputEvent& event);
    // Events for a frame already polled come with the next Poll.
    void PushAt(uint64_t frame, const InputEvent& event);

    void Poll(std::vector<InputEvent>& events) override;

    // The frame the next Poll delivers.
    uint64_t frame() const { return frame_; }
    bool Empty() const { return queue_.empty(); }

  private:
    struct Scheduled {
        uint64_t frame;
        InputEvent event;
    };

    std::deque<Scheduled> queue_;  // ordered by frame, then by push order
    uint64_t frame_ = 0;
};

}  // namespace engine
