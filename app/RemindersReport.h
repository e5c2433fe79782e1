#pragma once
// `tessaly --reminders`: the reminders still to come in the notification
// schedule of the data folder, one a line, earliest first.
#include <string>

#include "platform/engine/DateTime.h"

namespace app {

std::string RemindersReport(engine::DateTime now);

}  // namespace app
