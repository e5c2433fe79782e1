/*
 * Colours the Image on the same object from the level order GameData reports at each enable;
 * without an Image it does nothing.
 */
#include "screens/labels/SeriesTint.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

void SeriesTint::OnEnable() {
    if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) {
        image->color = BackgroundControl::ColorByLevel(GameData::TryGetLastPlayingLevelOrder());
    }
}
