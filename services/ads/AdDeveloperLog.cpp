/*
 * Ties the ad layer's detailed logging to GameConfig's TestMode switch.
 */
#include "services/ads/AdDeveloperLog.h"

#include "state/config/GameConfig.h"

namespace ad_developer_log {

bool Enabled() {
    return GameConfig::TestMode;
}

}  // namespace ad_developer_log
