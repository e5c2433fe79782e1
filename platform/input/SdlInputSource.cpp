/*
 * Drains SDL's event queue through the translator, after giving it the current window size so that
 * finger events in the batch are scaled by it.
 */
#include "platform/input/SdlInputSource.h"

namespace engine {

SdlInputSource::SdlInputSource(SDL_Window* window) : window_(window) {}

void SdlInputSource::Poll(std::vector<InputEvent>& events) {
    if (window_ != nullptr) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        translator_.SetWindowSize(width, height);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        translator_.Translate(event, events);
}

bool SdlInputSource::WaitForEvent(int milliseconds) {
    // A negative timeout becomes 0, which checks the queue and returns without sleeping.
    return SDL_WaitEventTimeout(nullptr, milliseconds < 0 ? 0 : milliseconds) == 1;
}

}  // namespace engine
