#include "support/ReferenceImage.h"

#include <fstream>
#include <vector>

#include <unistd.h>

#include "platform/ui/UiRenderer.h"
#include "support/ReferenceFiles.h"

namespace testing_support {

namespace fs = std::filesystem;

fs::path ReferenceImagePath(const std::string& folder, const std::string& name) {
    return fs::path(TESSALY_TEST_DATA_DIR) / folder / (name + ".png");
}

::testing::AssertionResult FrameMatchesReference(engine::World& world, int width, int height,
                                                 const fs::path& reference, engine::Color clear) {
    // Per process: other builds may run the same test at the same time.
    const fs::path out = fs::temp_directory_path() / ("tessaly_frame_" + reference.stem().string() +
                                                      "_" + std::to_string(getpid()) + ".png");
    if (!engine::ui::RenderFrameToPng(world, width, height, out.string(), clear))
        return ::testing::AssertionFailure() << "the frame could not be written";
    const std::vector<char> bytes = ReadBytes(out);
    fs::remove(out);
    if (bytes.empty()) return ::testing::AssertionFailure() << "empty frame";
    if (UpdatingReferences()) {
        fs::create_directories(reference.parent_path());
        std::ofstream(reference, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return ::testing::AssertionSuccess() << "reference rewritten: " << reference;
    }
    if (!fs::exists(reference))
        return ::testing::AssertionFailure()
               << reference << " is missing: run with TESSALY_UPDATE_REFERENCES=1";
    if (bytes == ReadBytes(reference)) return ::testing::AssertionSuccess();
    const fs::path actual =
        fs::temp_directory_path() / ("tessaly_" + reference.stem().string() + "_actual.png");
    std::ofstream(actual, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return ::testing::AssertionFailure()
           << "the frame differs from " << reference << "; this run drew " << actual;
}

}  // namespace testing_support
