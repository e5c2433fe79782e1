#pragma once
// A paged horizontal scroll view: pages are as wide as the cells of the grid
// layout among its children. While dragged it reports the page under the
// content; when the drag ends it reports that page and snaps to it in 0.5 s.
#include <functional>

#include "platform/tween/TweenHandle.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"

class UIScrollView : public engine::ui::ScrollRect {
  public:
    static constexpr float kSnapDuration = 0.5f;

    std::function<void(int)> onScrollViewEndDragInPosition;
    std::function<void(int)> onScrollViewDragInPosition;

    // The grid layout among its children, found on first use.
    engine::ui::GridLayoutGroup* Layout();

    void MoveToIndex(int newIndex);
    void SetNewPosition(int newIndex);
    void ScrollViewDragInPosition(int pos);
    void ScrollViewEndDragInPosition(int pos);

    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    // The page under the content: |content x / page width| rounded to the
    // nearest whole number, a half to the even neighbour (0 without pages).
    int CurrentPage();

  private:
    float PageWidth();

    engine::ui::GridLayoutGroup* m_layout = nullptr;
    engine::TweenHandle moveTween;
};
