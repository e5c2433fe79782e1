#pragma once
// Compares a drawing with a committed reference picture byte for byte. The
// drawing is made into a fresh temporary folder of its own (so builds and
// tests running at the same time never share a file); when it differs it is
// kept there and the failure names it. With TESSALY_UPDATE_REFERENCES=1 the
// reference is rewritten instead (a success that says so on the output); look
// at every rewritten file before committing it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/Math.h"

namespace engine {
class World;
}

namespace testing_support {

// The reference PNG `name` under tests/data/<folder>/.
std::filesystem::path ReferenceImagePath(const std::string& folder, const std::string& name);

// `draw` writes a PNG file to the path it is given and says whether it could.
::testing::AssertionResult DrawingMatchesReference(
    const std::filesystem::path& reference,
    const std::function<bool(const std::string& pngPath)>& draw);

// The world's frame from the software renderer.
::testing::AssertionResult FrameMatchesReference(engine::World& world, int width, int height,
                                                 const std::filesystem::path& reference,
                                                 engine::Color clear = {0.08f, 0.09f, 0.12f, 1});

// True when the run was asked to rewrite the references.
bool UpdatingReferences();

}  // namespace testing_support
