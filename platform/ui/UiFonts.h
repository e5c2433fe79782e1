#pragma once
// The font library that interface texts measure themselves with. The
// application sets the one its renderer uses; without that, a library over
// the system's font folders is made on first use and kept for the process.
#include "platform/render/FontLibrary.h"

namespace engine::ui {

class UiFonts {
  public:
    static FontLibrary& Get();
    // Not owned; must outlive its use. Null goes back to the built-in one.
    // Cleared by the world reset.
    static void Set(FontLibrary* fonts);
};

}  // namespace engine::ui
