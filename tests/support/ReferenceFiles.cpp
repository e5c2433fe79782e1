/*
 * Reads reference files as raw bytes and tells from the environment whether to rewrite them.
 */
#include "support/ReferenceFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

std::vector<char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool UpdatingReferences() {
    const char* value = std::getenv("TESSALY_UPDATE_REFERENCES");
    // Null is tested first because a std::string must not be built from it.
    return value != nullptr && std::string(value) == "1";
}

}  // namespace testing_support
