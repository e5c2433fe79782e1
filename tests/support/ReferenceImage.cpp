/*
 * Draws into a temporary folder, then either replaces the reference with the result or compares
 * the two files. FrameMatchesReference only supplies a draw function, and DrawingMatchesReference
 * makes the decisions. The encoded PNG bytes are compared, so a change in the encoder alone fails
 * the test even if the pixels agree.
 */
#include "support/ReferenceImage.h"

#include <cstdlib>
#include <iostream>

#include "platform/ui/UiRenderer.h"
#include "support/TempFolder.h"

namespace testing_support {

namespace fs = std::filesystem;

fs::path ReferenceImagePath(const std::string& folder, const std::string& name) {
    return fs::path(TESSALY_TEST_DATA_DIR) / folder / (name + ".png");
}

bool UpdatingReferences() {
    const char* value = std::getenv("TESSALY_UPDATE_REFERENCES");
    return value != nullptr && std::string(value) == "1";
}

::testing::AssertionResult DrawingMatchesReference(
    const fs::path& reference, const std::function<bool(const std::string& pngPath)>& draw) {
    TempFolder folder("tessaly-drawing");
    const fs::path drawn = folder.Path() / reference.filename();
    if (!draw(drawn.string())) {
        return ::testing::AssertionFailure() << "nothing was drawn for " << reference;
    }
    const std::string bytes = ReadFile(drawn);
    // ReadFile also returns nothing for a missing file, so this catches a draw that reported
    // success without writing. It stands before the update branch so that an empty file cannot
    // replace a reference.
    if (bytes.empty()) return ::testing::AssertionFailure() << "an empty drawing for " << reference;
    if (UpdatingReferences()) {
        // A stream does not create folders, so the first reference of a new folder needs this.
        fs::create_directories(reference.parent_path());
        WriteFile(reference, bytes);
        std::cout << "reference rewritten: " << reference << "\n";
        return ::testing::AssertionSuccess();
    }
    if (!fs::exists(reference)) {
        return ::testing::AssertionFailure() << "no reference at " << reference
                                             << "; run with TESSALY_UPDATE_REFERENCES=1 to make it";
    }
    if (bytes == ReadFile(reference)) return ::testing::AssertionSuccess();
    // Without this the folder would be deleted on return, along with the picture the message
    // names.
    folder.Keep();
    return ::testing::AssertionFailure()
           << "the drawing differs from " << reference << "; this run's picture is " << drawn;
}

::testing::AssertionResult FrameMatchesReference(engine::World& world, int width, int height,
                                                 const fs::path& reference, engine::Color clear) {
    return DrawingMatchesReference(reference, [&](const std::string& png) {
        return engine::ui::RenderFrameToPng(world, width, height, png, clear);
    });
}

}  // namespace testing_support
