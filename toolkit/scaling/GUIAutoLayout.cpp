/*
 * Copies one side from the reference each frame, so later changes to the reference or the settings
 * are followed.
 */
#include "toolkit/scaling/GUIAutoLayout.h"

void GUIAutoLayout::Start() {
    self = transform();
}

void GUIAutoLayout::Update() {
    if (!self || !ReferenceObject) return;
    const engine::Rect reference = ReferenceObject->rect();
    const engine::Rect own = self->rect();
    switch (constraint) {
        case LayoutConstraint::EqualWidth:
            // A reference width of 200 with ratio 0.5 and constant 10 gives 110.
            self->SetSizeDelta({reference.width * aspectRatio + constant, own.height});
            return;
        case LayoutConstraint::EqualHeight:
            self->SetSizeDelta({own.width, reference.height * aspectRatio + constant});
            return;
    }
}
