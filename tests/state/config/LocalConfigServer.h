#pragma once
// The configuration tests' server: the shared local HTTP server.
#include "support/LocalHttpServer.h"

namespace config_test {

using LocalConfigServer = engine::test::LocalHttpServer;

}  // namespace config_test
