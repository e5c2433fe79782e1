/*
 * Keeps only a start moment and a length, and works out the time left afresh on each tick, so a
 * late tick loses nothing. GetSetGo must come first, since it alone sets the start moment.
 */
#include "toolkit/prefs/GUICountDown.h"

#include <charconv>

#include "platform/engine/DateTime.h"
#include "platform/store/PlayerPrefs.h"

void GUICountDown::GetSetGo(const std::string& key, int time) {
    const std::string stored = engine::PlayerPrefs::GetString(key, "");
    int64_t start = 0;
    const char* end = stored.data() + stored.size();
    const auto [ptr, ec] = std::from_chars(stored.data(), end, start);
    // A text that is empty or not wholly a number counts as no start.
    if (!stored.empty() && ec == std::errc() && ptr == end) {
        lastCountTime = start;
    } else {
        lastCountTime = engine::Clock::Now().Ticks();
        engine::PlayerPrefs::SetString(key, std::to_string(lastCountTime));
    }
    _time = time;
    StartCountDown();
}

void GUICountDown::SetTimeToGo(int time) {
    _time = time;
    StartCountDown();
}

void GUICountDown::StartCountDown() {
    InvokeRepeating("countDown", 0.1f, 1.0f, [this] { countDown(); });
}

void GUICountDown::countDown() {
    const int64_t now = engine::Clock::Now().Ticks();
    timeSpan = (now - lastCountTime) / engine::DateTime::TicksPerSecond;
    // With a length of 60, second 60 still reports 0:00; second 61 finishes.
    if (_time < timeSpan) {
        if (FinishCountDownAction) FinishCountDownAction();
        CancelInvoke("countDown");
        return;
    }
    timeSpan = _time - timeSpan;
    // 3725 seconds left give (2, 5).
    if (UpdateAction) UpdateAction(timeSpan % 3600 / 60, timeSpan % 60);
}
