#pragma once
// Whether the ad layer writes its configuration in full to the log (the
// local ad configuration and every unit id): only with the developer switch.
namespace ad_developer_log {

bool Enabled();

}  // namespace ad_developer_log
