#pragma once
// Runs the routines of a world. Each started routine is a stack of coroutine
// frames (a routine awaiting a nested one sits under it); the runner resumes
// the top frame once its wait is over. A stopped routine's frames are
// destroyed at once, or right after it yields when it stops itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace engine {

class RoutineRunner {
  public:
    ~RoutineRunner();
    // Takes the routine, runs it up to its first wait, and returns its id (0
    // when it finished at once or was empty).
    RoutineId Start(uint64_t ownerSerial, uint64_t ownerObjectGeneration, Routine routine,
                    const TimeState& time);
    void Stop(RoutineId id);
    void StopOwner(uint64_t ownerSerial);
    void StopObject(uint64_t objectGeneration);
    // Resumes every routine whose wait is over.
    void Tick(const TimeState& time);
    size_t Count() const;
    bool IsRunning(RoutineId id) const;
    void Clear();

  private:
    struct Entry {
        RoutineId id = 0;
        uint64_t owner = 0;
        uint64_t object = 0;
        std::vector<Routine::Handle> stack;
        bool stopped = false;
        bool running = false;
    };
    // Resumes the top of the stack until it waits on something not yet over.
    void Drive(Entry& e, const TimeState& time);
    static void Stamp(Routine::promise_type& p, const TimeState& time);
    static bool Ready(Routine::promise_type& p, const TimeState& time);
    static void Destroy(Entry& e);
    void Sweep();

    std::vector<std::shared_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
};

}  // namespace engine
