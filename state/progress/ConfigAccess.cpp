/*
 * Values() chooses between the live GameConfig and a default-built fallback on every call, so
 * callers should not keep its reference.
 */
#include "state/progress/ConfigAccess.h"

#include "state/config/GameConfig.h"

namespace ConfigAccess {

const GameConfigValues& Values() {
    static const GameConfigValues builtIn;
    if (GameConfig::Instance) return *GameConfig::Instance;
    return builtIn;
}

bool TestMode() {
    return GameConfig::TestMode;
}

int BgIndex() {
    return GameConfig::bgindex;
}

}  // namespace ConfigAccess
