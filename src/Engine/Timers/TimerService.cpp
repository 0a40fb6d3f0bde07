/*
 * Keeps timers in reusable slots and lists their ids by frame phase. Add fills a slot and returns
 * a Disposable; RunPhase walks one list, runs what is due and compacts the list in place. An id
 * pairs a slot index with a generation that Free raises, so disposing a timer leaves a list entry
 * that a later pass recognises as stale and drops. Shared ownership of Core lets a pass finish
 * even if a callback destroys the service.
 */
#include "Engine/Timers/TimerService.h"

#include <algorithm>

#include "Engine/Tasks/UnobservedFailures.h"

namespace TW::RH::Engine::Timers {

namespace {
// RunPhase and Add index lists by the phase's value, so this must exceed the highest FramePhase
// they are given.
constexpr size_t kPhaseCount = 4;
using Tasks::ClockNow;
using Tasks::kFrameTimeTolerance;

uint64_t MakeId(uint32_t index, uint32_t generation) {
  // Index 5 in generation 2 gives 2 * 2^32 + 5 = 8589934597; IndexOf returns the low 32 bits, 5,
  // and GenerationOf the high ones, 2.
  return (static_cast<uint64_t>(generation) << 32) | index;
}
uint32_t IndexOf(uint64_t id) {
  return static_cast<uint32_t>(id);
}
uint32_t GenerationOf(uint64_t id) {
  return static_cast<uint32_t>(id >> 32);
}
}  // namespace

struct TimerService::Core {
  struct Slot {
    std::function<void()> callback;
    double deadline = 0.0;
    double period = 0.0;
    int64_t frame = 0;
    uint32_t generation = 1;
    Kind kind = Kind::Once;
    TimeKind clock = TimeKind::Game;
    bool live = false;
  };

  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  std::vector<uint64_t> lists[kPhaseCount];  // ids of the timers of each phase, in creation order
  size_t active = 0;

  [[nodiscard]] bool IsCurrent(uint64_t id) const {
    // The index needs no range check for ids made by Add, because slots never shrinks.
    const Slot& slot = slots[IndexOf(id)];
    return slot.live && slot.generation == GenerationOf(id);
  }

  // Must be called once per live timer: a second call would put the index in freeSlots twice and
  // let two timers share a slot.
  void Free(uint32_t index) {
    Slot& slot = slots[index];
    slot.live = false;
    ++slot.generation;
    slot.callback = nullptr;
    freeSlots.push_back(index);
    --active;
  }

  static bool IsLive(const void* owner, uint64_t id) {
    return static_cast<const Core*>(owner)->IsCurrent(id);
  }

  static void Dispose(void* owner, uint64_t id) {
    auto& core = *static_cast<Core*>(owner);
    if (core.IsCurrent(id)) core.Free(IndexOf(id));
  }
};

TimerService::TimerService(const Time& time) : time_(time), core_(std::make_shared<Core>()) {}

TimerService::~TimerService() = default;

Disposable TimerService::After(double seconds, TimeKind clock, std::function<void()> callback) {
  return Add(Kind::Once, FramePhase::Update, clock, std::max(seconds, 0.0), std::move(callback));
}

Disposable TimerService::Every(double period, TimeKind clock, std::function<void()> callback) {
  return Add(Kind::Periodic, FramePhase::Update, clock, std::max(period, 0.0), std::move(callback));
}

Disposable TimerService::EveryFixedStep(std::function<void()> callback) {
  return Add(Kind::EveryPhase, FramePhase::FixedStep, TimeKind::Game, 0.0, std::move(callback));
}

Disposable TimerService::EveryUpdate(std::function<void()> callback) {
  return Add(Kind::EveryPhase, FramePhase::Update, TimeKind::Game, 0.0, std::move(callback));
}

Disposable TimerService::EveryLateUpdate(std::function<void()> callback) {
  return Add(Kind::EveryPhase, FramePhase::LateUpdate, TimeKind::Game, 0.0, std::move(callback));
}

Disposable TimerService::EveryEndOfFrame(std::function<void()> callback) {
  return Add(Kind::EveryPhase, FramePhase::EndOfFrame, TimeKind::Game, 0.0, std::move(callback));
}

size_t TimerService::ActiveCount() const {
  return core_->active;
}

Disposable TimerService::Add(Kind kind, FramePhase phase, TimeKind clock, double seconds,
                             std::function<void()> callback) {
  Core& core = *core_;
  uint32_t index = 0;
  if (core.freeSlots.empty()) {
    index = static_cast<uint32_t>(core.slots.size());
    core.slots.emplace_back();
  } else {
    index = core.freeSlots.back();
    core.freeSlots.pop_back();
  }
  Core::Slot& slot = core.slots[index];
  slot.callback = std::move(callback);
  slot.kind = kind;
  slot.clock = clock;
  slot.period = seconds;
  slot.deadline = ClockNow(time_, clock) + seconds;
  slot.frame = time_.FrameCount();
  slot.live = true;
  ++core.active;
  const uint64_t id = MakeId(index, slot.generation);
  core.lists[static_cast<size_t>(phase)].push_back(id);
  return Disposable(core_, &Core::Dispose, id, &Core::IsLive);
}

void TimerService::RunPhase(FramePhase phase, const Time& time) {
  // Held so that a callback that destroys the service does not pull the lists from under us.
  const auto keepAlive = core_;
  Core& core = *keepAlive;
  auto& list = core.lists[static_cast<size_t>(phase)];
  // Callbacks may append to this list, so the pass covers the first count entries and reads them
  // by index, which survives a reallocation.
  const size_t count = list.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint64_t id = list[i];
    if (!core.IsCurrent(id)) continue;  // disposed: drop the stale entry
    const uint32_t index = IndexOf(id);
    Core::Slot& slot = core.slots[index];
    const double now = ClockNow(time, slot.clock);
    const bool due = slot.kind == Kind::EveryPhase ? time.FrameCount() > slot.frame
                                                   : now + kFrameTimeTolerance >= slot.deadline;
    if (!due) {
      list[kept++] = id;
      continue;
    }
    // The callback is moved out while it runs: it may dispose its own timer, and timers it makes
    // may move the slots.
    const Kind kind = slot.kind;
    std::function<void()> callback;
    if (kind == Kind::Once) {
      callback = std::move(slot.callback);
      // Freed before the call, so the callback may reuse the slot, and the timer's own Disposable
      // no longer matches it.
      core.Free(index);
    } else {
      if (kind == Kind::Periodic) {
        // Steps from the old deadline so that lateness does not add up: with period 0.5 and
        // deadline 1.0, running at 1.01 gives 1.5. Running at 3.2 finds 1.5 already past and gives
        // 3.7, skipping the missed runs.
        slot.deadline += slot.period;
        if (slot.deadline <= now + kFrameTimeTolerance) slot.deadline = now + slot.period;
      }
      callback = std::move(slot.callback);
      list[kept++] = id;
    }
    try {
      callback();
    } catch (...) {
      Tasks::ReportUnobservedFailure(std::current_exception());
    }
    // Looks the slot up again, as the vector may have moved. If the timer was disposed, the slot
    // may belong to a new one whose callback must not be overwritten.
    if (kind != Kind::Once && core.IsCurrent(id)) core.slots[index].callback = std::move(callback);
  }
  // Timers added by the callbacks sit after `count`; keep them, after the survivors.
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept),
             list.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace TW::RH::Engine::Timers
