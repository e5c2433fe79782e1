#pragma once
// Waiting for an HTTP request inside a routine, with a time limit on the
// game's clock.
//
// DoHttpRequest polls the request once per frame. While it has not ended and
// the time waited so far (the frames' durations summed, tested before each
// wait) is not above the limit, it waits another frame. It then reports
// success to `action` when the request ended with a 2xx answer, and failure
// when it ran out of time, failed to connect, or the server answered with an
// error status. A request that ran out of time is aborted: its connection is
// closed and a late answer is never read. The request is released when the
// routine ends, also when `action` throws. `component` is the owner of the
// routine (not used otherwise).
#include <functional>
#include <memory>

#include "platform/engine/Routine.h"
#include "platform/net/PendingHttpGet.h"

namespace engine {
class Component;
}

namespace Vantle {

class HttpUtil {
  public:
    static constexpr float kTimeLimit = 3;  // seconds of game time

    static engine::Routine DoHttpRequest(engine::Component* component,
                                         std::unique_ptr<engine::PendingHttpGet> request,
                                         std::function<void(bool)> action);
};

}  // namespace Vantle
