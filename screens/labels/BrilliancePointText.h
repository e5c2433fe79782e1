#pragma once
// The brilliance points on their label. While enabled it shows the stored
// points (once the configuration is ready) and counts up to each new value:
// a rise of more than 9 in ten equal steps one frame apart (the first at
// once), then the remainder in one more frame; a smaller rise one point a
// frame. A change during a count-up starts a new one from the number on
// screen towards the stored value, so overlapping rises end on the stored
// value, never above it; a fall shows the stored value at once. A label
// that does not hold a whole number (only before the first refresh) ignores
// the change.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectId.h"
#include "platform/engine/Routine.h"

class BrilliancePointText : public engine::Component {
  public:
    static constexpr int kSteps = 10;

    engine::ObjectId pointText;  // its own label

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBrilliancePointChange();

  private:
    engine::Routine CountUp();
    void Show(int value);

    engine::Connection change_ = 0;
    engine::RoutineId countUp_ = 0;
};
