/*
 * Plays a diamond's sound and fires its animator trigger when it is taken, then switches the
 * object off on the "HideThis" message.
 */
#include "prototypes/diamond_levels/DiamondScript.h"

#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"

namespace diamond_levels {

void DiamondScript::Awake() {
    anim = gameObject()->GetComponentInChildren<engine::Animator>(true);
    takeHash = engine::Animator::StringToHash("Disappear");
    AnswerMessage("HideThis", [this] { HideThis(); });
}

void DiamondScript::TakeThis() {
    if (auto* sound = GetComponent<engine::SoundSource>()) sound->Play();
    if (anim) anim->SetTrigger(takeHash);
    // Nothing here checks the flag first; the caller asks WasTaken.
    wasTaken = true;
}

void DiamondScript::HideThis() {
    gameObject()->SetActive(false);
}

}  // namespace diamond_levels
