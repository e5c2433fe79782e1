/*
 * Forwards static calls to one SettingsStore held in a file-wide pointer, so game code needs no
 * store of its own. Use must come first for values to be kept. Reads test the pointer directly and
 * fall back to the default in silence, while everything that changes or saves settings goes
 * through ForWrite, which logs the first loss.
 */
#include "platform/store/PlayerPrefs.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/store/SettingsStore.h"

namespace engine {
namespace {

SettingsStore* current = nullptr;
bool droppedWriteReported = false;

}  // namespace

// The hook registered here calls Use(nullptr) itself; the null check keeps that call from
// registering another one. Each call also re-arms the error for dropped writes, so losses after a
// detach are logged again.
void PlayerPrefs::Use(SettingsStore* store) {
    // A world's teardown detaches its store, so no later caller reaches a dead one.
    if (store != nullptr) ResetRegistry::Add("engine::PlayerPrefs", [] { Use(nullptr); });
    current = store;
    droppedWriteReported = false;
}

SettingsStore* PlayerPrefs::Current() {
    return current;
}

// The operation name only serves the log line, which names the first call that was lost; later
// ones return nullptr silently.
SettingsStore* PlayerPrefs::ForWrite(std::string_view operation) {
    if (current != nullptr) return current;
    if (!droppedWriteReported) {
        droppedWriteReported = true;
        Log::Error("PlayerPrefs: no settings store in use; " + std::string(operation) +
                   " and later writes are dropped");
    }
    return nullptr;
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return current ? current->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return current ? current->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return current ? current->GetString(key, defaultValue) : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    if (SettingsStore* store = ForWrite("SetInt")) store->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (SettingsStore* store = ForWrite("SetFloat")) store->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (SettingsStore* store = ForWrite("SetString")) store->SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    // Without a store no key exists, which agrees with the getters giving their defaults.
    return current && current->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (SettingsStore* store = ForWrite("DeleteKey")) store->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    if (SettingsStore* store = ForWrite("DeleteAll")) store->DeleteAll();
}

// False when there is no store as well as when the store fails to save, so a caller cannot take
// dropped settings for stored ones.
bool PlayerPrefs::Save() {
    SettingsStore* store = ForWrite("Save");
    return store && store->Save();
}

// Without a store this is false too, although a store with nothing to save gives true.
bool PlayerPrefs::SaveIfDirty() {
    SettingsStore* store = ForWrite("SaveIfDirty");
    return store && store->SaveIfDirty();
}

}  // namespace engine
