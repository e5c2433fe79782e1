/*
 * Thin helpers that let the duel name a sound or an effect by its path and put it at a point in
 * the world.
 */
#include "prototypes/tank_duel/Effects.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tank_duel {

void PlayClipAt(engine::World& world, const std::string& clipPath, engine::Vector3 position,
                float volume) {
    engine::SoundSource::PlayClipAtPoint(engine::AudioOutput::Of(world).Clip(clipPath), position,
                                         volume);
}

void MakeEffect(engine::World& world, const std::string& templatePath, engine::Vector3 position,
                engine::Quaternion rotation) {
    engine::GameObject* effect = world.Instantiate(templatePath);
    // An effect that cannot be made is skipped, and the caller gets no sign of it.
    if (!effect) return;
    effect->transform()->SetPosition(position);
    effect->transform()->SetRotation(rotation);
}

}  // namespace tank_duel
