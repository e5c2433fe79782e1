#pragma once
// The values of the remote configuration that the progress store and the
// wallpaper arithmetic read, with the configuration's defaults while no
// configuration object exists.
#include "state/config/GameConfigValues.h"

namespace ConfigAccess {

// The configuration's values; the built-in ones while no configuration exists.
const GameConfigValues& Values();
// The developer switch and its wallpaper override (-1 for none).
bool TestMode();
int BgIndex();

}  // namespace ConfigAccess
