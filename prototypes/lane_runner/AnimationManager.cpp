/*
 * Plays the runner's clips through one current handler, a member function that Update calls each
 * frame. SetHandler switches it and marks it fresh; one-off clips go through PlayThen, which hands
 * over to a follow-up handler near their end, while the others keep playing until someone sets a
 * new handler.
 */
#include "prototypes/lane_runner/AnimationManager.h"

#include "platform/anim/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace lane_runner {

AnimationManager* AnimationManager::instance() {
    engine::World* w = engine::World::Current();
    return w ? w->Find<AnimationManager>() : nullptr;
}

void AnimationManager::Awake() {
    // An animation assigned beforehand is kept; otherwise the children are searched, inactive ones
    // included.
    if (!animation) animation = gameObject()->GetComponentInChildren<engine::Animation>(true);
    world().Provide<AnimationManager>(this);
}

void AnimationManager::Start() {
    SetHandler(&AnimationManager::PlayRun);
}

void AnimationManager::Update() {
    if (animationHandler) (this->*animationHandler)();
}

void AnimationManager::SetHandler(AnimationHandler handler) {
    // Setting the current handler again must not mark it fresh, or a finished one-off clip would
    // start over.
    if (handler == animationHandler) return;
    animationHandler = handler;
    fresh_ = true;
}

void AnimationManager::PlayThen(const std::string& clip, AnimationHandler next) {
    if (!animation) return;
    const engine::AnimationState* state = animation->state(clip);
    if (!state) return;
    // A one-off clip that has run out stays finished: played again it would
    // start over (and a long frame could skip its last 5 % each time).
    if (fresh_ || state->normalizedTime() < 1) animation->Play(clip);
    fresh_ = false;
    // Handing over at 95 % leaves the last part of the clip for the change to the next one.
    if (state->normalizedTime() > 0.95f) SetHandler(next);
}

void AnimationManager::PlayRun() {
    if (animation) animation->Play(Run);
    fresh_ = false;
}

void AnimationManager::PlayJumpLoop() {
    if (animation) animation->Play(JumpLoop);
    fresh_ = false;
}

void AnimationManager::PlayDead() {
    if (animation) animation->Play(Dead);
    fresh_ = false;
}

void AnimationManager::PlayJumpDown() {
    if (animation) animation->Play(JumpDown);
    fresh_ = false;
}

void AnimationManager::PlayTurnLeft() {
    PlayThen(TurnLeft, &AnimationManager::PlayRun);
}

void AnimationManager::PlayTurnRight() {
    PlayThen(TurnRight, &AnimationManager::PlayRun);
}

void AnimationManager::PlayJumpUp() {
    PlayThen(JumpUp, &AnimationManager::PlayRun);
}

void AnimationManager::PlayRoll() {
    PlayThen(Roll, &AnimationManager::PlayRun);
}

void AnimationManager::PlayDoubleJump() {
    PlayThen(Roll, &AnimationManager::PlayJumpLoop);
}

}  // namespace lane_runner
