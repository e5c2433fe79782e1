#pragma once
// Whole-file reads and crash-safe whole-file writes, for the small files the
// game keeps in its data folder.
//
// ReplaceFileAtomically writes the text to "<file>.tmp" beside the file, syncs
// it to disk, renames it over the file and syncs the folder, so that after a
// crash at any moment the file holds the old or the new text, never a mix.
// On failure the old file is left as it was and the temporary file removed;
// a folder that cannot be synced after the rename is reported too (the file
// then holds the new text, but a crash could still bring the old one back).
//
// KeepFileAside moves a damaged file out of the way without ever replacing
// another file: to "<file>.damaged-<UTC time>", with a counter when that name
// is taken. Nothing is deleted.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole content; nothing (errno set) when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// `mode` is the permission of a newly made file. False with the reason in
// `error` when the text could not be stored.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text,
                           std::string* error = nullptr, unsigned mode = 0644);

// The new name of the file; nothing (with the reason in `error`) when it
// could not be moved.
std::optional<std::filesystem::path> KeepFileAside(const std::filesystem::path& path,
                                                   std::string* error = nullptr);

// Makes renames in the folder durable. Folders that cannot be synced on
// their file system (EINVAL) count as synced. False with the reason otherwise.
bool SyncFolder(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace engine
