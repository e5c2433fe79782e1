#pragma once
// Renders a world's frame with the software renderer and compares it byte
// for byte with a committed PNG; with TESSALY_UPDATE_REFERENCES=1 the
// reference is rewritten instead (and the test skipped). On a mismatch the
// run's picture is left in the temporary folder for a look.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Math.h"

namespace engine {
class World;
}

namespace testing_support {

// The reference PNG `name` under tests/data/<folder>/.
std::filesystem::path ReferenceImagePath(const std::string& folder, const std::string& name);

::testing::AssertionResult FrameMatchesReference(engine::World& world, int width, int height,
                                                 const std::filesystem::path& reference,
                                                 engine::Color clear = {0.08f, 0.09f, 0.12f, 1});

}  // namespace testing_support
