#pragma once
// A popup on the interface root's popup stack: CloseView closes it. Popups
// are components; they push their object on the stack when it is enabled and
// take it off when they close or are disabled.
class IPopupView {
  public:
    virtual ~IPopupView() = default;
    virtual void CloseView() = 0;
};
