#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TempFolder.h"

namespace testing_support {

bool UpdatingReferences() {
    const char* value = std::getenv("TESSALY_UPDATE_REFERENCES");
    return value != nullptr && std::string(value) == "1";
}

void ExpectMatchesReference(const std::filesystem::path& reference,
                            const std::function<bool(const std::string& pngPath)>& draw) {
    namespace fs = std::filesystem;
    TempFolder folder("tessaly-drawing");
    const fs::path drawn = folder.Path() / reference.filename();
    ASSERT_TRUE(draw(drawn.string())) << "nothing was drawn for " << reference;
    const std::string bytes = ReadFile(drawn);
    ASSERT_FALSE(bytes.empty()) << "an empty drawing for " << reference;
    if (UpdatingReferences()) {
        fs::create_directories(reference.parent_path());
        WriteFile(reference, bytes);
        GTEST_SKIP() << "reference rewritten: " << reference;
    }
    ASSERT_TRUE(fs::exists(reference))
        << "no reference at " << reference << "; run with TESSALY_UPDATE_REFERENCES=1 to make it";
    if (bytes == ReadFile(reference)) return;
    folder.Keep();
    ADD_FAILURE() << "the drawing differs from " << reference << "; this run's picture is "
                  << drawn;
}

}  // namespace testing_support
