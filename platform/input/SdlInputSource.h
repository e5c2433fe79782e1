#pragma once
// Input from SDL's event queue. The window (may be null when there is none)
// gives the size that touch positions are scaled by.
#include <SDL.h>

#include "platform/input/IInputSource.h"
#include "platform/input/SdlEventTranslator.h"

namespace engine {

class SdlInputSource : public IInputSource {
  public:
    explicit SdlInputSource(SDL_Window* window);

    void Poll(std::vector<InputEvent>& events) override;
    // Sleeps until an event is waiting in SDL's queue (it stays there for
    // the next Poll) or `milliseconds` have passed; true when one is waiting.
    static bool WaitForEvent(int milliseconds);

  private:
    SDL_Window* window_;
    SdlEventTranslator translator_;
};

}  // namespace engine
