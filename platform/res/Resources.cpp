/*
 * Serves resource bytes by relative path: from entries put in memory, then from files cached
 * earlier, then from disk. On a miss, LoadBytes has Locate check the path and find the file and
 * ReadFile read it within the size limit, then caches the result. One mutex guards both maps and
 * is not held during the disk work. Bytes are handed out as shared pointers, so clearing a map
 * leaves those still in use alive.
 */
#include "platform/res/Resources.h"

#include <fstream>
#include <map>
#include <mutex>
#include <new>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"

#ifndef TESSALY_ASSET_DIR
#define TESSALY_ASSET_DIR "content"
#endif

namespace engine {
namespace {

const std::vector<std::string>& KnownExtensions() {
    static const std::vector<std::string> ext = {".bytes", ".txt", ".json", ".png", ".jpg",
                                                 ".wav",   ".ogg", ".mp3",  ".ttf"};
    return ext;
}

struct State {
    std::mutex mutex;
    std::filesystem::path root = TESSALY_ASSET_DIR;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<const Bytes>, std::less<>> memory;
    std::map<std::string, std::shared_ptr<const Bytes>, std::less<>> cache;
};

State& S() {
    static State s;
    // Runs once, at the first use of the state. A reset empties both maps but keeps the root.
    static const bool registered = ResetRegistry::Add("engine.Resources", [] {
        std::lock_guard lock(s.mutex);
        s.memory.clear();
        s.cache.clear();
    });
    (void)registered;
    return s;
}

// The whole file, or nothing with a logged error.
std::shared_ptr<const Bytes> ReadFile(const std::filesystem::path& file) {
    // The loop below checks the size again, since the file may grow meanwhile or its size may not
    // be known.
    if (!Resources::WithinSizeLimit(file)) return nullptr;
    try {
        std::ifstream in(file, std::ios::binary);
        auto bytes = std::make_shared<Bytes>();
        char buffer[1 << 14];
        // The last, short read fails but still delivers bytes, so gcount is checked too: 20000
        // bytes arrive as 16384 and then 3616.
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            if (bytes->size() + static_cast<size_t>(in.gcount()) > Resources::kMaxFileBytes) {
                Log::Error("Resource file " + file.string() + " grew past the size limit");
                return nullptr;
            }
            bytes->insert(bytes->end(), buffer, buffer + in.gcount());
        }
        // A normal end sets eof. A file that could not be opened fails without it and is caught
        // here, while an empty file gives an empty, non-null result.
        if (in.bad() || !in.eof()) {
            Log::Error("Resource file " + file.string() + " could not be read");
            return nullptr;
        }
        return bytes;
    } catch (const std::bad_alloc&) {
        Log::Error("Resource file " + file.string() + " could not be read: out of memory");
        return nullptr;
    }
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    std::lock_guard lock(S().mutex);
    S().root = root;
    // Cached bytes came from the old root; memory entries do not depend on it and stay.
    S().cache.clear();
}

const std::filesystem::path& Resources::Root() {
    return S().root;
}

void Resources::Put(const std::string& path, std::string_view content) {
    std::lock_guard lock(S().mutex);
    // A new object replaces the old one, so callers that hold the earlier bytes see no change.
    S().memory[path] = std::make_shared<Bytes>(content.begin(), content.end());
}

void Resources::Remove(const std::string& path) {
    std::lock_guard lock(S().mutex);
    // The path may still resolve afterwards, from the cache or from disk.
    S().memory.erase(path);
}

void Resources::ClearMemory() {
    std::lock_guard lock(S().mutex);
    S().memory.clear();
}

void Resources::ClearCache() {
    std::lock_guard lock(S().mutex);
    S().cache.clear();
}

bool Resources::WithinSizeLimit(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // An unknown size passes, leaving it to the read to report a missing or unreadable file.
    if (ec || size <= kMaxFileBytes) return true;
    Log::Error("Resource file " + file.string() + " is " + std::to_string(size) +
               " bytes, above the limit of " + std::to_string(kMaxFileBytes >> 20) +
               " MB; not read");
    return false;
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    if (path.find('\0') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        // Whole components are compared, so "a/../b" is refused and "a..b" is accepted.
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       const std::vector<std::string>& extensions) {
    if (!IsSafePath(path)) return std::nullopt;
    std::filesystem::path root;
    {
        std::lock_guard lock(S().mutex);
        // A copy lets the search below run without the lock.
        root = S().root;
    }
    const std::filesystem::path base = root / std::string(path);
    std::error_code ec;
    if (extensions.empty() && std::filesystem::is_regular_file(base, ec)) return base;
    // The order of the list decides between files of the same name: "a.bytes" wins over "a.txt". A
    // caller's own list replaces the known one and also rules out the bare name.
    for (const auto& ext : extensions.empty() ? KnownExtensions() : extensions) {
        std::filesystem::path candidate = base;
        // Appends, where replace_extension would cut: "a.b" becomes "a.b.png".
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::shared_ptr<const Bytes> Resources::LoadBytes(std::string_view path) {
    {
        std::lock_guard lock(S().mutex);
        if (auto it = S().memory.find(path); it != S().memory.end()) return it->second;
        if (auto it = S().cache.find(path); it != S().cache.end()) return it->second;
    }
    const auto file = Locate(path);
    if (!file) {
        Log::Warning("Resource '" + std::string(path) + "' not found");
        return nullptr;
    }
    std::shared_ptr<const Bytes> bytes = ReadFile(*file);
    if (!bytes) return nullptr;
    std::lock_guard lock(S().mutex);
    // Two threads that miss together may both read the file; the later one replaces the entry, and
    // each returns its own bytes.
    S().cache[std::string(path)] = bytes;
    return bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Resources::Exists(std::string_view path) {
    {
        std::lock_guard lock(S().mutex);
        if (S().memory.count(std::string(path))) return true;
    }
    // The cache is not asked, so a file deleted after loading counts as absent here while
    // LoadBytes can still serve it.
    return Locate(path).has_value();
}

}  // namespace engine
