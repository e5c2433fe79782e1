#pragma once
// The chapter progress bar of the level-complete screen. When enabled it
// takes the series colour, then shows the completed level's place in its
// chapter ("cur/total"): for a new level it starts one short, fills to the
// level in 0.5 s after 0.25 s, and at the chapter's last level replaces the
// bar with the chapter-completed badge 0.25 s after the fill; for a replayed
// level it shows the place at once. Disabling hides the bar and the badge.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class CompletedLevelProgress : public engine::Component {
  public:
    static constexpr float kFillDelay = 0.25f;
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kBadgeDelay = 0.25f;

    engine::ObjectId seriesNameProgressText;
    engine::ObjectId progressFillImage;
    engine::ObjectId progressObject;
    engine::ObjectId seriesCompletedObject;
    engine::ObjectId seriesCompletedText;

    void OnEnable() override;
    void OnDisable() override;

    void ShowSeriesCompletedObject();
    void SetViewForNewCompletedLevel(int cur, int total);
    void SetViewForEarlyComletedLevel(int cur, int total);

  private:
    void SetText(int cur, int total);
    void SetFill(float amount);
    void SetShown(engine::ObjectId id, bool shown);
};
