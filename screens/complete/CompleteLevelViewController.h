#pragma once
// The level-complete screen's controller (the GameComplete state's view
// controller). When created it publishes itself and switches its canvas's
// object off. Appearing shows the background canvas, sets the canvas's
// sorting order to 1 at once (no fade) and raises onViewWillAppear;
// disappearing sets the order to 0, switches CanvasObject off at once and
// raises onViewWillDisAppear.
#include "platform/engine/Event.h"
#include "platform/engine/ObjectId.h"
#include "screens/shell/ButtonInterfaces.h"
#include "screens/shell/IViewControllerDelegate.h"
#include "toolkit/singleton/SingleInstance.h"

class CompleteLevelViewController : public SingleInstance<CompleteLevelViewController>,
                                    public IViewControllerDelegate,
                                    public IDic {
  public:
    engine::Event<> onViewWillAppear;
    engine::Event<> onViewWillDisAppear;
    engine::ObjectId ViewCanvasGroup;
    engine::ObjectId CanvasObject;
    engine::ObjectId canvas;
    float fadeOutDuration = 0.5f;
    float fadeInDuration = 0.5f;

    void Awake() override;

    void ViewWillAppear() override;
    void ViewWillDisappear() override;
    void OnDictionaryBtnTap() override;
};
