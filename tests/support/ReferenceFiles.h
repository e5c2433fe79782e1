#pragma once
// Helpers for tests that compare a drawing with a committed reference file.
#include <filesystem>
#include <vector>

namespace testing_support {

// The whole file as bytes; empty when it cannot be read.
std::vector<char> ReadBytes(const std::filesystem::path& path);

// True when the run was asked to rewrite the references
// (TESSALY_UPDATE_REFERENCES=1).
bool UpdatingReferences();

}  // namespace testing_support
