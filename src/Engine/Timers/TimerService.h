// Timers on the frame loop: once after a delay, at a fixed period, or at a phase of every frame.
// Each returns a Disposable that stops it; making and dropping one is cheap (pooled slots, no
// allocation for small callbacks), so a timer may be re-armed every physics step.
//
// When they run (N is the frame in which the timer is made):
//   After(s)           once, at the first Update phase at which `s` seconds of its clock have run
//   Every(p)           at the first Update phase after each further `p` seconds; first one period
//                      from now. After a stall it runs once and the next period starts from then.
//   EveryFixedStep     in the FixedStep phase of every frame from N+1 on
//   EveryUpdate        in the Update phase of every frame from N+1 on
//   EveryLateUpdate    in the LateUpdate phase of every frame from N+1 on
//   EveryEndOfFrame    in the EndOfFrame phase of every frame from N+1 on
// Times compare with the same microsecond tolerance as the task scheduler's delays. A timer may
// dispose itself or make others from its callback; timers made during a phase wait for the next
// pass. A throwing callback goes to the unobserved-failure hook; the timer keeps running.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Common/Reactive/Disposable.h"
#include "Engine/FrameService.h"
#include "Engine/Tasks/TimeKind.h"
#include "Engine/Time.h"

namespace TW::RH::Engine::Timers {

using Common::Reactive::Disposable;
using Tasks::TimeKind;

class TimerService final : public IFrameService {
 public:
  // `time` is the loop's clock; it must outlive the service.
  explicit TimerService(const Time& time);
  ~TimerService() override;
  TimerService(const TimerService&) = delete;
  TimerService& operator=(const TimerService&) = delete;

  void RunPhase(FramePhase phase, const Time& time) override;

  // Negative seconds count as 0.
  [[nodiscard]] Disposable After(double seconds, TimeKind clock, std::function<void()> callback);
  [[nodiscard]] Disposable Every(double period, TimeKind clock, std::function<void()> callback);
  [[nodiscard]] Disposable EveryFixedStep(std::function<void()> callback);
  [[nodiscard]] Disposable EveryUpdate(std::function<void()> callback);
  [[nodiscard]] Disposable EveryLateUpdate(std::function<void()> callback);
  [[nodiscard]] Disposable EveryEndOfFrame(std::function<void()> callback);

  // Timers that will still run.
  [[nodiscard]] size_t ActiveCount() const;

 private:
  struct Core;
  enum class Kind : uint8_t { Once, Periodic, EveryPhase };

  Disposable Add(Kind kind, FramePhase phase, TimeKind clock, double seconds, std::function<void()> callback);

  const Time& time_;
  std::shared_ptr<Core> core_;
};

}  // namespace TW::RH::Engine::Timers
