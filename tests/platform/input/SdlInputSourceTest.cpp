/*
 * Puts two events on the real SDL queue and checks that a single SdlInputSource::Poll returns
 * both, translated and in order.
 */
#include "platform/input/SdlInputSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(SdlInputSource, PollsSdlQueue) {
    // SDL's queue exists only while its event subsystem is up, so this must precede the pushes.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_t;
    SDL_PushEvent(&key);

    SdlInputSource source(nullptr);
    std::vector<InputEvent> events;
    source.Poll(events);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEventType::Quit);
    EXPECT_EQ(events[1].key, KeyCode::T);
}

}  // namespace
}  // namespace engine
