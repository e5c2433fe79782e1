/*
 * Waits frame by frame for a pending GET and turns its end into one success-or-failure call to
 * `action`, made after the polling loop.
 */
#include "services/sync/HttpUtil.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Vantle {

engine::Routine HttpUtil::DoHttpRequest(engine::Component*,
                                        std::unique_ptr<engine::PendingHttpGet> request,
                                        std::function<void(bool)> action) {
    float timer = 0;
    bool failed = false;
    while (!request->Finished()) {
        if (timer > kTimeLimit) {
            failed = true;
            break;
        }
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The loop leaves an unfinished request only at the time limit, so Abort runs just then.
    // Response is read only after the request has finished.
    if (!request->Finished()) {
        failed = true;
        request->Abort();
    } else if (!request->Response().Ok()) {
        failed = true;
    }
    engine::Log::Info("request end");
    if (action) action(!failed);
}

}  // namespace Vantle
