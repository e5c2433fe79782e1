/*
 * Translate sorts each SDL event by type and appends at most one input event, passing window,
 * mouse button and finger events to helpers. Three things are remembered between calls: the window
 * size that finger positions are scaled by, whether a pause was last reported, and which small id
 * each touching finger holds. A finger gets its id at touch down and gives it up at touch up, so
 * the events must arrive in the order SDL queued them.
 */
#include "platform/input/SdlEventTranslator.h"

#include <algorithm>

namespace engine {
namespace {

MouseButton ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return MouseButton::None;
    }
}

// Relies on the letters and the digits being declared as unbroken runs in KeyCode; a key inserted
// within either run would shift the mapping.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

}  // namespace

void SdlEventTranslator::SetWindowSize(int width, int height) {
    // Negative sizes become 0. While the size is 0, as it is before the first call, finger
    // positions come out as 0.
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            out.push_back(InputEvent::Quit());
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            return SetPaused(true, out);
        case SDL_APP_DIDENTERFOREGROUND:
            return SetPaused(false, out);
        case SDL_WINDOWEVENT:
            return TranslateWindow(event.window, out);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key = KeyFromSdl(event.key.keysym.sym);
            // SDL sends further key-down events while a key is held, marked by repeat; dropping
            // them leaves one KeyDown per press. Keys without a KeyCode vanish here too.
            if (key == KeyCode::None || event.key.repeat != 0) return;
            out.push_back(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key)
                                                    : InputEvent::KeyUp(key));
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            out.push_back(InputEvent::MouseMove(
                Vector2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return TranslateMouseButton(event.button, out);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TranslateFinger(event, out);
        default:
            return;
    }
}

void SdlEventTranslator::TranslateWindow(const SDL_WindowEvent& event,
                                         std::vector<InputEvent>& out) {
    switch (event.event) {
        // Only a window nobody can see pauses the game, as an app sent to the
        // background does; a window that merely lost the keyboard focus is
        // still on screen and keeps playing.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return SetPaused(true, out);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return SetPaused(false, out);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Stored before the event is built, so the event carries the clamped size and fingers
            // later in the same batch are scaled by the new one.
            SetWindowSize(event.data1, event.data2);
            out.push_back(InputEvent::Resized(width_, height_));
            return;
        default:
            return;
    }
}

void SdlEventTranslator::TranslateMouseButton(const SDL_MouseButtonEvent& event,
                                              std::vector<InputEvent>& out) {
    MouseButton button = ButtonFromSdl(event.button);
    // Extra mouse buttons map to None and are dropped, as are clicks SDL makes from touches, which
    // already arrive as finger events.
    if (event.which == SDL_TOUCH_MOUSEID || button == MouseButton::None) return;
    Vector2 at(static_cast<float>(event.x), static_cast<float>(event.y));
    out.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(at, button)
                                                    : InputEvent::MouseUp(at, button));
}

void SdlEventTranslator::TranslateFinger(const SDL_Event& event, std::vector<InputEvent>& out) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch at x 0.25 in a window 800 wide lands at 200.
    Vector2 at(touch.x * static_cast<float>(width_), touch.y * static_cast<float>(height_));
    // Only a touch down may create an id. A motion or lift of a finger whose touch down was not
    // seen gets -1 and is dropped on the next line.
    int id = FingerId(touch.touchId, touch.fingerId, event.type == SDL_FINGERDOWN);
    if (id < 0) return;
    if (event.type == SDL_FINGERDOWN) {
        out.push_back(InputEvent::TouchDown(id, at));
    } else if (event.type == SDL_FINGERMOTION) {
        out.push_back(InputEvent::TouchMove(id, at));
    } else {
        out.push_back(InputEvent::TouchUp(id, at));
        // The id is freed only after TouchUp has been written with it; from then on another finger
        // may take it.
        ReleaseFinger(id);
    }
}

void SdlEventTranslator::SetPaused(bool paused, std::vector<InputEvent>& out) {
    // Only a change of state is reported. As paused_ starts false, maximising a window that was
    // never hidden adds no Resume.
    if (paused_ == paused) return;
    paused_ = paused;
    out.push_back(paused ? InputEvent::Pause() : InputEvent::Resume());
}

// Maps SDL's device and finger pair to a small id. A finger already listed keeps its id, even on a
// second touch down.
int SdlEventTranslator::FingerId(SDL_TouchID device, SDL_FingerID finger, bool create) {
    for (const Finger& known : fingers_) {
        if (known.device == device && known.finger == finger) return known.id;
    }
    if (!create) return -1;
    int id = 0;
    // Takes the lowest free id: with 0 and 1 down, lifting 0 lets the next finger become 0 while
    // the other stays 1.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const Finger& f) { return f.id == id; })) {
        ++id;
    }
    fingers_.push_back({device, finger, id});
    return id;
}

void SdlEventTranslator::ReleaseFinger(int id) {
    std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
}

KeyCode SdlEventTranslator::KeyFromSdl(SDL_Keycode key) {
    // SDL's codes for letters and digits are their ASCII values, so SDLK_d minus SDLK_a is 3,
    // which gives KeyCode::D.
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

}  // namespace engine
