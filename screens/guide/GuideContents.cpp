/*
 * Fills in localized labels and positions containers, with each component doing its whole job once
 * in Start. Objects are found by id, and an id that finds no object or no text component is
 * skipped, so one absent label does not stop the rest.
 */
#include "screens/guide/GuideContents.h"

#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "screens/home/ScreenTexts.h"
#include "screens/root/BottomPanel.h"
#include "services/ads/BannerSpace.h"
#include "toolkit/scaling/ScaleControl.h"

namespace {

// The text to show is picked by pointer to member, and a text that is not found leaves the label
// empty rather than keeping the template's wording.
void Write(engine::World& world, engine::ObjectId id,
           InterfaceTexts::Text InterfaceTexts::*member) {
    engine::GameObject* object = world.Get(id);
    auto* label = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    if (!label) return;
    label->text = screen_texts::Shaped(screen_texts::Find(member).value_or(""));
}

engine::Transform* RectOf(engine::World& world, engine::ObjectId id) {
    engine::GameObject* object = world.Get(id);
    return object ? object->transform() : nullptr;
}

}  // namespace

void ThemeTitle::Start() {
    Write(world(), themecontenttext, &InterfaceTexts::language_themeguide);
    Write(world(), gotitbtntext, &InterfaceTexts::language_got_it);
}

void BonusWordGuide::Start() {
    Write(world(), msgTxt, &InterfaceTexts::language_bonus_found_guide);
    Write(world(), gotitText, &InterfaceTexts::language_got_it);
    engine::Transform* rect = RectOf(world(), container);
    if (!rect) return;
    // With a banner 100 high the container goes to 100 + 88.3 - 32.5 = 155.8; with none it stays
    // at 88.3.
    const float y = banner_space::Shown(world())
                        ? banner_space::Height(world()) + kContainerY - kBannerOffset
                        : kContainerY;
    rect->SetAnchoredPosition({0, y});
}

void UseShuffleGuide::Start() {
    engine::Transform* rect = RectOf(world(), container);
    if (!rect) return;
    const float r = ScaleControl::currentRatio();
    // Below ratio 1 the position comes from the bottom panel's height. Otherwise the template's
    // own y is scaled, so 400 at ratio 1.2 becomes 480; running this twice would scale it twice.
    if (r < 1) {
        rect->SetAnchoredPosition({0, bottom_panel::Height(r)});
    } else {
        rect->SetAnchoredPosition({0, rect->anchoredPosition().y * r});
    }
}
