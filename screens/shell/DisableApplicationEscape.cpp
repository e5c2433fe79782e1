/*
 * Holds the escape lock by setting it on enable and again from the change event whenever someone
 * clears it.
 */
#include "screens/shell/DisableApplicationEscape.h"

#include "screens/shell/ApplicationController.h"

void DisableApplicationEscape::OnEnable() {
    ApplicationController* app = ApplicationController::Instance;
    if (!app) return;
    app->SetDisableEscape(true);
    connection_ = app->onDisableEscapeValueChanged.Add(this, [] {
        ApplicationController* controller = ApplicationController::Instance;
        if (controller && !controller->disableEscape()) controller->SetDisableEscape(true);
    });
}

void DisableApplicationEscape::OnDisable() {
    ApplicationController* app = ApplicationController::Instance;
    if (!app) return;
    // The listener must go before the flag is cleared, or it could hear that change and lock
    // escape again.
    app->onDisableEscapeValueChanged.Remove(connection_);
    connection_ = 0;
    app->SetDisableEscape(false);
}
