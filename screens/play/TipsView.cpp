/*
 * Removes the panel by destroying its whole game object, not just this component.
 */
#include "screens/play/TipsView.h"

#include "platform/engine/World.h"

void TipsView::GotIt() {
    world().Destroy(gameObject());
}
