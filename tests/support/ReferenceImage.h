#pragma once
// Compares a drawing with a committed reference picture byte for byte. The
// drawing is made into a fresh temporary folder of its own; when it differs,
// it is kept there and the failure names it. With TESSALY_UPDATE_REFERENCES=1
// the reference is rewritten instead and the test is marked skipped; look at
// every rewritten file before committing it.
#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

// `draw` writes a PNG file to the path it is given and says whether it could.
void ExpectMatchesReference(const std::filesystem::path& reference,
                            const std::function<bool(const std::string& pngPath)>& draw);

// True when the run was asked to rewrite the references.
bool UpdatingReferences();

}  // namespace testing_support
