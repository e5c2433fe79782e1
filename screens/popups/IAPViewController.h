#pragma once
// The coin shop popup's mode, which the interface root sets before it opens
// the shop: the normal view (showNormalView, the default) or the "need more
// coins" view when a tool was refused for want of coins. A world's teardown
// restores the default.
class IAPViewController {
  public:
    static inline bool showNormalView = true;
};
