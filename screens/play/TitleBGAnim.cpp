/*
 * Runs the title intro on timers and tweens: enabling resets the layout and schedules the fade,
 * and the end of the fade hands over to the board.
 */
#include "screens/play/TitleBGAnim.h"

#include "board/blocks/WordBlocksLetterLayout.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace {

engine::ui::Image* ImageOf(engine::World& world, engine::ObjectId id) {
    engine::GameObject* object = world.Get(id);
    return object ? object->GetComponent<engine::ui::Image>() : nullptr;
}

}  // namespace

void TitleBGAnim::OnEnable() {
    if (engine::GameObject* title = world().Get(titleRect)) {
        title->transform()->SetAnchoredPosition({0, -750});
    }
    if (engine::GameObject* panel = world().Get(letterPanelRect)) {
        panel->transform()->SetLocalScale(engine::Vector3::zero());
    }
    Invoke("Play", delay, [this] { Play(); });
}

void TitleBGAnim::OnDisable() {
    // The fade leaves the picture in fadeColor, so it is put back here for the next showing.
    if (engine::ui::Image* image = ImageOf(world(), titleBg)) image->color = appearColor;
}

void TitleBGAnim::Play() {
    auto reveal = [] {
        if (WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing()) {
            board->LoadRevalWholeWord();
        }
    };
    engine::TweenHandle fade =
        engine::tw::DOColor(ImageOf(world(), titleBg), fadeColor, kFadeSeconds);
    // An inactive handle means no fade is running, so no completion would come; the board is
    // revealed at once.
    if (!fade.IsActive()) {
        reveal();
        return;
    }
    fade.OnComplete(reveal);
}
