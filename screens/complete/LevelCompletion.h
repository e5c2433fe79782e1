#pragma once
// What the level-complete screen knows of the level just completed: its
// order (0 when none), whether it was the newest unlocked level (a new
// level) or a replay, and whether it ends a chapter (5, 10, 20, 30, 40, 50,
// then every 20 levels).
namespace LevelCompletion {

int CompletedOrder();
bool IsNewLevel();
bool IsChapterEnd();

}  // namespace LevelCompletion
