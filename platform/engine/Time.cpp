/*
 * Forwards static time and quit calls to the current world, looked up afresh on each call. With no
 * world the getters read a default state (time 0, scale 1), SetTimeScale and Quit do nothing, and
 * the application counts as quitting.
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

namespace engine {
namespace {
const TimeState& State() {
    static const TimeState idle;
    World* w = World::Current();
    return w ? w->time() : idle;
}
}  // namespace

float Time::time() {
    // A float's steps widen as time grows, to 1/32 s at 262144 s; timeAsDouble keeps the finer
    // value.
    return static_cast<float>(State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
double Time::timeAsDouble() {
    return State().time;
}
double Time::unscaledTimeAsDouble() {
    return State().unscaledTime;
}
float Time::deltaTime() {
    return State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
int Time::frameCount() {
    return State().frameCount;
}

void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0.
    if (World* w = World::Current()) w->time().timeScale = scale < 0 ? 0 : scale;
}

int Application::targetFrameRate = -1;

bool Application::isPlaying() {
    return World::Current() != nullptr;
}

bool Application::isQuitting() {
    World* w = World::Current();
    return !w || w->quitRequested();
}

void Application::Quit() {
    if (World* w = World::Current()) w->Quit();
}

}  // namespace engine
