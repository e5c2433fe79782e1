/*
 * Hands out the chosen library, or else a built-in one. Both Get and Set go through Chosen(),
 * whose first call registers the reset, so a choice can't be made before its clearing is arranged.
 */
#include "platform/ui/UiFonts.h"

#include <memory>

#include "platform/engine/ResetRegistry.h"

namespace engine::ui {
namespace {

FontLibrary*& Chosen() {
    static FontLibrary* chosen = nullptr;
    static const bool registered =
        ResetRegistry::Add("engine.ui.UiFonts", [] { chosen = nullptr; });
    (void)registered;
    return chosen;
}

}  // namespace

FontLibrary& UiFonts::Get() {
    if (FontLibrary* chosen = Chosen()) return *chosen;
    static std::unique_ptr<FontLibrary> builtIn = std::make_unique<FontLibrary>();
    return *builtIn;
}

void UiFonts::Set(FontLibrary* fonts) {
    Chosen() = fonts;
}

}  // namespace engine::ui
