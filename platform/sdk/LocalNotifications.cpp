/*
 * Keeps the scheduled notifications in a JSON file, which is the only place they live: memory
 * holds just the folder and a mutex. Each operation goes through one helper that locks, loads and
 * decodes the file, and runs a small function on the result; that function stores the schedule
 * again if it changed something. Nothing here shows a notification or removes one when it falls
 * due, so entries stay until they are cancelled. The data folder must be set before anything can
 * be scheduled.
 */
#include "platform/sdk/LocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DataFolder.h"
#include "platform/text/JsonObject.h"

namespace engine {
namespace {

using nlohmann::json;

// Decode accepts only this number, so raising it makes Load treat files written earlier as damaged
// and set them aside.
constexpr int kFormat = 1;

struct ScheduleFile {
    // The id for the next notification. It is stored with the schedule, so cancelling an entry
    // does not free its id for reuse.
    int nextId = 1;
    std::vector<LocalNotification> items;
};

struct Service {
    std::mutex mutex;
    std::filesystem::path folder;
};

Service& TheService() {
    static Service service;
    return service;
}

const bool kResetRegistered = ResetRegistry::Add("LocalNotifications", [] {
    std::lock_guard lock(TheService().mutex);
    TheService().folder.clear();
});

std::filesystem::path FileIn(const std::filesystem::path& folder) {
    return folder.empty() ? std::filesystem::path() : folder / LocalNotifications::kFileName;
}

std::string LocalText(DateTime time) {
    // A four-digit year gives 19 characters and the closing null; snprintf cuts off anything
    // beyond the buffer.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(),
                  time.Day(), time.Hour(), time.Minute(), time.Second());
    return buffer;
}

json ToJson(const LocalNotification& n) {
    const Color& c = n.smallIconColor;
    // The JSON library turns a list of pairs that start with a string into an object, and the four
    // colour numbers into an array. "dueLocal" is there for people reading the file; ReadEntry
    // takes the time from the ticks in "due".
    return {{"id", n.id},         {"tag", n.tag},         {"title", n.title},
            {"text", n.text},     {"icon", n.smallIcon},  {"color", {c.r, c.g, c.b, c.a}},
            {"silent", n.silent}, {"due", n.due.Ticks()}, {"dueLocal", LocalText(n.due)}};
}

std::string Encode(const ScheduleFile& schedule) {
    json list = json::array();
    for (const LocalNotification& n : schedule.items)
        list.push_back(ToJson(n));
    const json root = {{"format", kFormat}, {"nextId", schedule.nextId}, {"notifications", list}};
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Checks the JSON type before converting, because get would throw on a mismatch. Integers must be
// stored as such: 1 is accepted for an id, 1.0 and "1" are not. On false, out is unchanged.
template <class T>
bool Read(const json& object, const char* key, T* out) {
    const auto it = object.find(key);
    if (it == object.end()) return false;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) return false;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else {
        if (!it->is_number_integer()) return false;
    }
    *out = it->get<T>();
    return true;
}

bool ReadColor(const json& object, Color* out) {
    const auto it = object.find("color");
    if (it == object.end() || !it->is_array() || it->size() != 4) return false;
    float parts[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        // Whole numbers pass as well as fractions, so a hand-written 1 is as good as 1.0.
        if (!(*it)[i].is_number()) return false;
        parts[i] = (*it)[i].get<float>();
    }
    *out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

// Each field is required and must have the right type; one that is absent or wrong rejects the
// entry, and Decode then rejects the whole file.
std::optional<LocalNotification> ReadEntry(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    LocalNotification n;
    int64_t ticks = 0;
    if (!Read(entry, "id", &n.id) || n.id <= 0 || !Read(entry, "tag", &n.tag) ||
        !Read(entry, "title", &n.title) || !Read(entry, "text", &n.text) ||
        !Read(entry, "icon", &n.smallIcon) || !ReadColor(entry, &n.smallIconColor) ||
        !Read(entry, "silent", &n.silent) || !Read(entry, "due", &ticks) || ticks < 0) {
        return std::nullopt;
    }
    n.due = DateTime::FromTicks(ticks);
    return n;
}

// The schedule in the text, or nothing when it is not one.
std::optional<ScheduleFile> Decode(std::string_view text) {
    const std::optional<json> root = ParseJsonObject(text);
    if (!root) return std::nullopt;
    ScheduleFile schedule;
    int format = 0;
    if (!Read(*root, "format", &format) || format != kFormat) return std::nullopt;
    if (!Read(*root, "nextId", &schedule.nextId) || schedule.nextId <= 0) return std::nullopt;
    const auto list = root->find("notifications");
    if (list == root->end() || !list->is_array()) return std::nullopt;
    for (const json& entry : *list) {
        std::optional<LocalNotification> n = ReadEntry(entry);
        // Ids are handed out below nextId, so with nextId 4 only 1 to 3 can occur. A higher one
        // could be given out a second time, so the file counts as damaged.
        if (!n || n->id >= schedule.nextId) return std::nullopt;
        schedule.items.push_back(std::move(*n));
    }
    return schedule;
}

// The stored schedule; a missing file is an empty one, a damaged one is kept
// aside. Nothing when the file is there but cannot be read: it must not be
// replaced then. Caller holds the service's lock.
std::optional<ScheduleFile> Load(const std::filesystem::path& file) {
    std::error_code error;
    // Only a certain "not there" gives an empty schedule. If the check itself fails, the file may
    // exist, so it is handled as unreadable below.
    if (!std::filesystem::exists(file, error) && !error) return ScheduleFile{};
    const std::optional<std::string> text = error ? std::nullopt : ReadWholeFile(file);
    if (!text) {
        Log::Error("Notifications: cannot read " + file.string() +
                   "; the schedule is left as it is");
        return std::nullopt;
    }
    if (std::optional<ScheduleFile> schedule = Decode(*text)) return std::move(*schedule);
    std::string reason;
    const std::optional<std::filesystem::path> aside = KeepFileAside(file, &reason);
    Log::Error("Notifications: the schedule " + file.string() + " is damaged; " +
               (aside ? "kept as " + aside->string() : "it could not be moved: " + reason) +
               "; starting with an empty schedule");
    return ScheduleFile{};
}

bool Store(const std::filesystem::path& file, const ScheduleFile& schedule) {
    // A true result here means that the folder could not be made.
    if (CreateFolderIfMissing(file.parent_path())) {
        Log::Error("Notifications: no folder for " + file.string());
        return false;
    }
    std::string error;
    if (ReplaceFileAtomically(file, Encode(schedule), &error)) return true;
    Log::Error("Notifications: the schedule could not be saved: " + error);
    return false;
}

// Runs `change` on the stored schedule and stores it when `change` says so.
template <class Change>
auto Edit(Change change) {
    // The lock is held from loading until `change` returns, so no other edit can slip in between
    // and be lost. The mutex is not recursive: `change` must not call FilePath, Available or
    // another operation that locks it.
    Service& service = TheService();
    std::lock_guard lock(service.mutex);
    std::filesystem::path file = FileIn(service.folder);
    std::optional<ScheduleFile> loaded = file.empty() ? ScheduleFile{} : Load(file);
    // An empty path tells `change` that nothing may be stored, either because no folder is set or
    // because the file could not be read. The schedule it then gets is empty too.
    if (!loaded) file.clear();
    ScheduleFile schedule = loaded.value_or(ScheduleFile{});
    return change(file, schedule);
}

void SortByDue(std::vector<LocalNotification>& items) {
    // The sort is stable, so notifications due at the same second stay in the order they were
    // scheduled.
    std::stable_sort(
        items.begin(), items.end(),
        [](const LocalNotification& a, const LocalNotification& b) { return a.due < b.due; });
}

}  // namespace

std::string NotificationIcons::Name(int icon) {
    if (icon == kHeart) return "heart";
    if (icon == kMessage) return "message";
    return "icon " + std::to_string(icon);
}

void LocalNotifications::SetDataFolder(const std::filesystem::path& folder) {
    (void)kResetRegistered;
    std::lock_guard lock(TheService().mutex);
    TheService().folder = folder;
}

std::filesystem::path LocalNotifications::FilePath() {
    std::lock_guard lock(TheService().mutex);
    return FileIn(TheService().folder);
}

bool LocalNotifications::Available() {
    // Tells only that a folder is set; reading or saving the schedule can still fail.
    return !FilePath().empty();
}

int LocalNotifications::Schedule(const LocalNotificationRequest& request) {
    // NaN and infinity are refused along with negative delays, since no due time could be computed
    // from them; a delay of 0 is accepted.
    if (!std::isfinite(request.delaySeconds) || request.delaySeconds < 0) {
        Log::Warning("Notifications: refused a notification with the delay " +
                     std::to_string(request.delaySeconds) + " s");
        return 0;
    }
    return Edit([&](const std::filesystem::path& file, ScheduleFile& schedule) {
        if (file.empty()) return 0;
        LocalNotification n;
        // The first notification gets id 1 and leaves nextId at 2. Ids start at 1, so 0 is free to
        // mean failure.
        n.id = schedule.nextId++;
        n.title = request.title;
        n.text = request.text;
        n.smallIconColor = request.smallIconColor;
        n.smallIcon = request.smallIcon;
        n.silent = request.silent;
        n.due = Clock::Now().AddSeconds(request.delaySeconds).TruncatedToSeconds();
        schedule.items.push_back(std::move(n));
        // If saving fails, the file still holds the old nextId, so the same id is offered to the
        // next request.
        return Store(file, schedule) ? schedule.items.back().id : 0;
    });
}

bool LocalNotifications::Cancel(int id) {
    return Edit([&](const std::filesystem::path& file, ScheduleFile& schedule) {
        const size_t before = schedule.items.size();
        std::erase_if(schedule.items, [&](const LocalNotification& n) { return n.id == id; });
        // Stores only when an entry was removed. With an empty path the schedule is empty, so the
        // sizes match and Store is not reached.
        return schedule.items.size() != before && Store(file, schedule);
    });
}

// Both the tag and the id must match; the overload without a tag ignores the tag of the entry.
bool LocalNotifications::Cancel(std::string_view tag, int id) {
    return Edit([&](const std::filesystem::path& file, ScheduleFile& schedule) {
        const size_t before = schedule.items.size();
        std::erase_if(schedule.items,
                      [&](const LocalNotification& n) { return n.id == id && n.tag == tag; });
        return schedule.items.size() != before && Store(file, schedule);
    });
}

void LocalNotifications::CancelAll() {
    Edit([](const std::filesystem::path& file, ScheduleFile& schedule) {
        if (file.empty() || schedule.items.empty()) return false;
        schedule.items.clear();
        return Store(file, schedule);
    });
}

std::vector<LocalNotification> LocalNotifications::Scheduled() {
    return Edit([](const std::filesystem::path&, ScheduleFile& schedule) {
        // Sorts only the loaded copy, which is returned by value; the order in the file does not
        // change.
        SortByDue(schedule.items);
        return schedule.items;
    });
}

std::vector<LocalNotification> LocalNotifications::Pending(DateTime now) {
    std::vector<LocalNotification> items = Scheduled();
    // A notification due exactly now no longer counts as pending. It is dropped from this list
    // only and stays in the file.
    std::erase_if(items, [&](const LocalNotification& n) { return n.due <= now; });
    return items;
}

}  // namespace engine
