#pragma once
// The guide presenter's two events, which the rest of the game uses to make
// way for a guide: onGuideViewPresent when a guide of the given type has
// appeared, onGuideViewDismiss when it has gone. GuideViewPresent and
// GuideViewDismiss raise them (each when it has listeners). The interface
// root and the play view subscribe at their Start; the board hears them
// through ScreenNotifications. Published when created (SingleInstance).
#include <string>

#include "platform/engine/Event.h"
#include "toolkit/singleton/SingleInstance.h"

class GuideViewController : public SingleInstance<GuideViewController> {
  public:
    engine::Event<const std::string&> onGuideViewPresent;
    engine::Event<const std::string&> onGuideViewDismiss;

    void GuideViewPresent(const std::string& type) { onGuideViewPresent.Raise(type); }
    void GuideViewDismiss(const std::string& type) { onGuideViewDismiss.Raise(type); }
};
