#pragma once
// Tints the image on its object with the wallpaper series' colour of the
// level in play, each time the object is switched on (a chapter medallion
// takes its chapter's colour).
#include "platform/engine/Component.h"

class SeriesTint : public engine::Component {
  public:
    void OnEnable() override;
};
