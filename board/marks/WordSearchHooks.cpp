/*
 * Empties the hooks on a registry reset, so that callables bound to one world's objects are not
 * called in the next.
 */
#include "board/marks/WordSearchHooks.h"

#include "platform/engine/ResetRegistry.h"

namespace {

const bool kResetRegistered =
    engine::ResetRegistry::Add("board:WordSearchHooks", [] { WordSearchHooks::Reset(); });

}  // namespace

void WordSearchHooks::Reset() {
    GetLetter = nullptr;
    FirstKeyOfWord = nullptr;
    EntryColorIndex = nullptr;
    MarkFirstKeyHinted = nullptr;
    KeySize = nullptr;
    FindBackWay = nullptr;
}

// Registration happens when the constant is initialised; this merely refers to it.
void WordSearchHooks::EnsureResetRegistered() {
    (void)kResetRegistered;
}
