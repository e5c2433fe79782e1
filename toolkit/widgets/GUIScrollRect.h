#pragma once
// A scroll view that handles its own drags and knows the dictionary's scroll
// view (the object tagged "DictionaryScrollView"), found on first use.
#include <cstdint>

#include "platform/ui/ScrollRect.h"

class GUIScrollRect : public engine::ui::ScrollRect {
  public:
    static constexpr const char* kParentTag = "DictionaryScrollView";

    engine::ui::ScrollRect* ParentScrollRect();

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

  private:
    uint64_t m_parentScrollRect = 0;  // serial of the parent scroll view; 0 before the lookup
};
