#pragma once
// Turns SDL events into input events. Touch positions, which SDL gives
// normalised to 0..1, are scaled by the window size; SDL's own mouse events
// made from touches are dropped so a finger counts once. Repeated pauses
// (a minimised window is also hidden) are reported once, as are resumes. A
// window that only lost the keyboard focus is no pause: it is still seen.
#include <SDL.h>

#include <vector>

#include "platform/input/InputEvent.h"

namespace engine {

class SdlEventTranslator {
  public:
    void SetWindowSize(int width, int height);
    int windowWidth() const { return width_; }
    int windowHeight() const { return height_; }

    // Appends the input event for `event`, if it has one.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

    static KeyCode KeyFromSdl(SDL_Keycode key);

  private:
    struct Finger {
        SDL_TouchID device;
        SDL_FingerID finger;
        int id;
    };

    void TranslateWindow(const SDL_WindowEvent& event, std::vector<InputEvent>& out);
    void TranslateFinger(const SDL_Event& event, std::vector<InputEvent>& out);
    void TranslateMouseButton(const SDL_MouseButtonEvent& event, std::vector<InputEvent>& out);
    void SetPaused(bool paused, std::vector<InputEvent>& out);
    int FingerId(SDL_TouchID device, SDL_FingerID finger, bool create);
    void ReleaseFinger(int id);

    int width_ = 0;
    int height_ = 0;
    bool paused_ = false;
    std::vector<Finger> fingers_;
};

}  // namespace engine
