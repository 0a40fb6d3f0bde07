// Resumes waiting tasks at their points of the frame: the next fixed step, the next frame, the end
// of the frame, after a delay in game or real time, or once a condition holds. The frame loop adds
// it as a frame service; tests drive it by calling RunPhase with a Time they advance.
//
// When each wait ends (N is the frame in which the task starts waiting):
//   NextFixedStep  the FixedStep phase of frame N+1
//   NextFrame      the Update phase of frame N+1
//   EndOfFrame     the EndOfFrame phase of frame N (N+1 when awaited during EndOfFrame itself)
//   Delay          the first Update phase at which the clock has run `seconds` since the wait began;
//                  game time stands still at time scale 0, real time does not. Frame times are
//                  compared with a tolerance of a microsecond, so 30 frames of 1/60 s make 0.5 s.
//   WaitUntil      at once if the condition already holds, else the first Update phase of a later
//                  frame at which it holds; it is polled once per frame.
// Every wait takes an optional token: cancelling it resumes the task at once, inside Cancel, with
// TaskCanceled. Destroying the scheduler resumes every waiting task the same way. Main thread only.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/FrameService.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TimeKind.h"
#include "Engine/Time.h"

namespace TW::RH::Engine::Tasks {

class TaskScheduler;

namespace Detail {

enum class WaitKind : uint8_t { NextFixedStep, NextFrame, EndOfFrame, Delay, WaitUntil };

struct WaitNode {
  std::coroutine_handle<> handle;  // empty once resumed or cancelled
  std::exception_ptr* failure = nullptr;
  WaitKind kind = WaitKind::NextFrame;
  TimeKind clock = TimeKind::Game;
  int64_t frame = 0;
  double deadline = 0.0;
  std::function<bool()> condition;
};

}  // namespace Detail

// What the scheduler's wait functions return; only for co_await.
class [[nodiscard]] SchedulerAwaitable {
 public:
  SchedulerAwaitable(const SchedulerAwaitable&) = delete;
  SchedulerAwaitable& operator=(const SchedulerAwaitable&) = delete;

  bool await_ready();
  void await_suspend(std::coroutine_handle<> handle);
  void await_resume();

 private:
  friend class TaskScheduler;
  SchedulerAwaitable(TaskScheduler& scheduler, Detail::WaitKind kind, CancellationToken token,
                     TimeKind clock = TimeKind::Game, double seconds = 0.0,
                     std::function<bool()> condition = {})
      : scheduler_(scheduler),
        kind_(kind),
        clock_(clock),
        seconds_(seconds),
        condition_(std::move(condition)),
        token_(std::move(token)) {}

  TaskScheduler& scheduler_;
  Detail::WaitKind kind_;
  TimeKind clock_;
  double seconds_;
  std::function<bool()> condition_;
  CancellationToken token_;
  CancellationRegistration registration_;
  Detail::WaitNode* node_ = nullptr;
  std::exception_ptr failure_;
};

class TaskScheduler final : public IFrameService {
 public:
  // `time` is the loop's clock; it must outlive the scheduler.
  explicit TaskScheduler(const Time& time) : time_(time) {}
  ~TaskScheduler() override;
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  void RunPhase(FramePhase phase, const Time& time) override;

  SchedulerAwaitable NextFixedStep(CancellationToken token = {});
  SchedulerAwaitable NextFrame(CancellationToken token = {});
  SchedulerAwaitable EndOfFrame(CancellationToken token = {});
  // `seconds` of game or real time; negative counts as 0.
  SchedulerAwaitable Delay(double seconds, TimeKind clock = TimeKind::Game, CancellationToken token = {});
  SchedulerAwaitable WaitUntil(std::function<bool()> condition, CancellationToken token = {});

  // Tasks waiting on this scheduler now.
  [[nodiscard]] size_t WaitingCount() const { return waiting_; }

 private:
  friend class SchedulerAwaitable;

  [[nodiscard]] bool Stopping() const { return stopping_; }
  [[nodiscard]] const Time& Clock() const { return time_; }
  Detail::WaitNode* Enqueue(Detail::WaitKind kind);
  void Cancel(Detail::WaitNode* node);
  // Resumes the due nodes of `list` that were waiting before this call; keeps the rest in order.
  void Run(std::vector<Detail::WaitNode*>& list, FramePhase phase, const Time& time);
  [[nodiscard]] bool IsDue(const Detail::WaitNode& node, FramePhase phase, const Time& time) const;
  void Free(Detail::WaitNode* node);

  const Time& time_;
  std::vector<Detail::WaitNode*> fixedStep_;
  std::vector<Detail::WaitNode*> update_;
  std::vector<Detail::WaitNode*> endOfFrame_;
  std::vector<Detail::WaitNode*> running_;
  std::vector<std::unique_ptr<Detail::WaitNode>> storage_;
  std::vector<Detail::WaitNode*> free_;
  size_t waiting_ = 0;
  bool stopping_ = false;
};

}  // namespace TW::RH::Engine::Tasks
