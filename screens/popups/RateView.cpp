/*
 * Keeps a star choice and acts on it at submit. SetStarNumber records the choice and recolours the
 * images; Submit reads it and either shakes the stars or reports, closes and logs. The view enters
 * the popup stack on enable and leaves it in CloseView.
 */
#include "screens/popups/RateView.h"

#include "platform/engine/World.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/ui/Image.h"
#include "screens/popups/PopupKit.h"
#include "screens/root/UIViewController.h"
#include "services/store/InviteToGooglePlay.h"
#include "state/app/GUIEventHandler.h"
#include "toolkit/sequences/GUIRotateSeqenceAnimation.h"

namespace {

GUIRotateSeqenceAnimation* Animation(engine::World& world, engine::ObjectId id) {
    engine::GameObject* object = world.Get(id);
    return object ? object->GetComponent<GUIRotateSeqenceAnimation>() : nullptr;
}

}  // namespace

void RateView::OnEnable() {
    closing_ = false;
    if (UIViewController::Instance)
        UIViewController::Instance->PushViewToPresendingStack(gameObject());
}

// Indexes are zero-based. With idx 2, images 0, 1 and 2 take the star colour, images 3 and 4 take
// noStar, and Submit later logs "RateStar3". An index outside 0 to 4 changes nothing.
void RateView::SetStarNumber(int idx) {
    if (idx < 0 || idx >= kStars) return;
    didSelectStar = true;
    for (int i = 0; i < static_cast<int>(starImages.size()); ++i) {
        if (engine::ui::Image* image =
                popup_kit::ImageOf(world(), starImages[static_cast<size_t>(i)])) {
            image->color = i <= idx ? star : noStar;
        }
    }
    rateStar = idx;
}

void RateView::Submit() {
    if (!didSelectStar) {
        ShakeStars();
        return;
    }
    if (GUIEventHandler::Instance) GUIEventHandler::Instance->RateCompleted();
    // The last index, 4, stands for five stars.
    if (rateStar == kStars - 1) InviteToGooglePlay::rtUs();
    CloseView();
    engine::AnalyticsSink::LogEvent("RateStar" + std::to_string(rateStar + 1));
}

// The last animation answers for the whole list, because SetShake switches them all alike. An
// empty list or a missing last animation counts as not shaking.
bool RateView::shaking() const {
    if (starRotationController.empty()) return false;
    GUIRotateSeqenceAnimation* last = Animation(world(), starRotationController.back());
    return last && last->enabled();
}

void RateView::ShakeStars() {
    if (shaking()) return;
    SetShake(true);
    Invoke("TrunOffSkakeStars", kShakeSeconds, [this] { TrunOffSkakeStars(); });
}

void RateView::TrunOffSkakeStars() {
    SetShake(false);
}

void RateView::SetShake(bool on) {
    for (engine::ObjectId id : starRotationController) {
        if (GUIRotateSeqenceAnimation* animation = Animation(world(), id))
            animation->SetEnabled(on);
    }
}

void RateView::CloseView() {
    if (closing_) return;
    // Set before the pop and the switch-off, so a further call, even one made from within those
    // steps, returns at once.
    closing_ = true;
    if (UIViewController::Instance) {
        UIViewController::Instance->PopPresendingViewMatchObject(gameObject());
    }
    gameObject()->SetActive(false);
}
