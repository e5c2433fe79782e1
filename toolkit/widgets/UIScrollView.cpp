/*
 * Turns the content's horizontal offset into a page number and tweens the content back onto a
 * page. Drag events go to the base scroll view first, then the page is read and reported. All
 * movement to a page goes through MoveToIndex, which keeps a single tween in moveTween.
 */
#include "toolkit/widgets/UIScrollView.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace {

// Rounds to the nearest whole number, a half to the even neighbour.
float RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float rest = value - floor;
    if (rest < 0.5f) return floor;
    if (rest > 0.5f) return floor + 1;
    // Exactly halfway: 2.5 has the even floor 2 and stays there, while 3.5 has the odd floor 3 and
    // becomes 4.
    return std::fmod(floor, 2.0f) == 0 ? floor : floor + 1;
}

}  // namespace

engine::ui::GridLayoutGroup* UIScrollView::Layout() {
    if (!m_layout)
        m_layout = gameObject()->GetComponentInChildren<engine::ui::GridLayoutGroup>(true);
    return m_layout;
}

float UIScrollView::PageWidth() {
    engine::ui::GridLayoutGroup* layout = Layout();
    return layout ? layout->cellSize.x : 0.0f;
}

int UIScrollView::CurrentPage() {
    const float width = PageWidth();
    engine::Transform* c = content();
    if (width <= 0 || !c) return 0;
    return static_cast<int>(std::fabs(RoundHalfToEven(c->anchoredPosition().x / width)));
}

void UIScrollView::OnDrag(engine::ui::PointerEventData& eventData) {
    // A snap still running would pull the content against the finger.
    moveTween.Kill();
    ScrollRect::OnDrag(eventData);
    ScrollViewDragInPosition(CurrentPage());
}

void UIScrollView::OnEndDrag(engine::ui::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    const int page = CurrentPage();
    ScrollViewEndDragInPosition(page);
    MoveToIndex(page);
}

void UIScrollView::MoveToIndex(int newIndex) {
    moveTween.Kill();
    engine::Transform* c = content();
    if (!c) return;
    // Later pages lie at negative x: with pages 500 wide, page 2 puts the content at -1000.
    moveTween = engine::tw::DOAnchorPosX(c, -(PageWidth() * newIndex), kSnapDuration, false);
}

void UIScrollView::SetNewPosition(int newIndex) {
    MoveToIndex(newIndex);
}

void UIScrollView::ScrollViewDragInPosition(int pos) {
    if (onScrollViewDragInPosition) onScrollViewDragInPosition(pos);
}

void UIScrollView::ScrollViewEndDragInPosition(int pos) {
    if (onScrollViewEndDragInPosition) onScrollViewEndDragInPosition(pos);
}
