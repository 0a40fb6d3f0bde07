/*
 * Parks suspended coroutines as pooled nodes in lists by frame phase and resumes them when they
 * are due or cancelled, or when the scheduler is destroyed. A wait that cannot end in await_ready
 * is queued by await_suspend, and a later RunPhase reaches it through Run and IsDue. A failure
 * travels through the node's pointer into the awaitable, where await_resume throws it. A non-empty
 * handle marks a node as still waiting: whoever resumes the task empties it and lowers waiting_
 * first.
 */
#include "Engine/Tasks/TaskScheduler.h"

#include <algorithm>

namespace TW::RH::Engine::Tasks {

bool SchedulerAwaitable::await_ready() {
  if (scheduler_.Stopping() || token_.IsCancellationRequested()) {
    failure_ = std::make_exception_ptr(TaskCanceled());
    return true;
  }
  if (kind_ != Detail::WaitKind::WaitUntil) return false;
  try {
    if (condition_()) return true;
    // The condition may have cancelled this wait's own token; waiting now would resume the task
    // from inside its own suspension.
    if (!token_.IsCancellationRequested()) return false;
    failure_ = std::make_exception_ptr(TaskCanceled());
    return true;
  } catch (...) {
    failure_ = std::current_exception();
    return true;
  }
}

void SchedulerAwaitable::await_suspend(std::coroutine_handle<> handle) {
  node_ = scheduler_.Enqueue(kind_);
  node_->handle = handle;
  // The awaitable lives in the suspended coroutine's frame, so this pointer holds until the task
  // is resumed.
  node_->failure = &failure_;
  node_->clock = clock_;
  node_->frame = scheduler_.Clock().FrameCount();
  // Set for all kinds but read for Delay alone: half a second awaited at clock 2.0 gives 2.5.
  node_->deadline = ClockNow(scheduler_.Clock(), clock_) + seconds_;
  node_->condition = std::move(condition_);
  if (token_.CanBeCancelled()) registration_ = token_.Register([this] { scheduler_.Cancel(node_); });
}

void SchedulerAwaitable::await_resume() {
  // Once resumed, the node may already be serving another wait; a registration left in place could
  // cancel that one through node_.
  registration_.Reset();
  if (failure_) std::rethrow_exception(failure_);
}

TaskScheduler::~TaskScheduler() {
  stopping_ = true;
  // A resumed task may wait again; such waits fail at once, so this ends.
  std::vector<Detail::WaitNode*> live;
  while (waiting_ > 0) {
    live.clear();
    for (auto* list : {&fixedStep_, &update_, &endOfFrame_, &running_}) {
      for (auto* node : *list) {
        if (node->handle) live.push_back(node);
      }
    }
    // Works from a copy because resumed tasks run code of their own; a node that one of them
    // already cancelled has no handle, and Cancel skips it.
    for (auto* node : live) Cancel(node);
  }
}

SchedulerAwaitable TaskScheduler::NextFixedStep(CancellationToken token) {
  return SchedulerAwaitable(*this, Detail::WaitKind::NextFixedStep, std::move(token));
}

SchedulerAwaitable TaskScheduler::NextFrame(CancellationToken token) {
  return SchedulerAwaitable(*this, Detail::WaitKind::NextFrame, std::move(token));
}

SchedulerAwaitable TaskScheduler::EndOfFrame(CancellationToken token) {
  return SchedulerAwaitable(*this, Detail::WaitKind::EndOfFrame, std::move(token));
}

SchedulerAwaitable TaskScheduler::Delay(double seconds, TimeKind clock, CancellationToken token) {
  return SchedulerAwaitable(*this, Detail::WaitKind::Delay, std::move(token), clock, std::max(seconds, 0.0));
}

SchedulerAwaitable TaskScheduler::WaitUntil(std::function<bool()> condition, CancellationToken token) {
  return SchedulerAwaitable(*this, Detail::WaitKind::WaitUntil, std::move(token), TimeKind::Game, 0.0,
                            std::move(condition));
}

void TaskScheduler::RunPhase(FramePhase phase, const Time& time) {
  switch (phase) {
    case FramePhase::FixedStep:
      return Run(fixedStep_, phase, time);
    case FramePhase::Update:
      return Run(update_, phase, time);
    case FramePhase::LateUpdate:
      return;
    case FramePhase::EndOfFrame:
      return Run(endOfFrame_, phase, time);
  }
}

Detail::WaitNode* TaskScheduler::Enqueue(Detail::WaitKind kind) {
  Detail::WaitNode* node = nullptr;
  if (free_.empty()) {
    // Nodes are allocated singly, so the pointers held by lists and cancel callbacks stay valid as
    // storage_ grows.
    storage_.push_back(std::make_unique<Detail::WaitNode>());
    node = storage_.back().get();
  } else {
    node = free_.back();
    free_.pop_back();
  }
  node->kind = kind;
  switch (kind) {
    case Detail::WaitKind::NextFixedStep:
      fixedStep_.push_back(node);
      break;
    case Detail::WaitKind::EndOfFrame:
      endOfFrame_.push_back(node);
      break;
    default:
      update_.push_back(node);
      break;
  }
  ++waiting_;
  return node;
}

void TaskScheduler::Cancel(Detail::WaitNode* node) {
  if (!node->handle) return;
  *node->failure = std::make_exception_ptr(TaskCanceled());
  // The node stays in its list, empty, until that list is next run; so does its condition, which
  // may be the very code cancelling it.
  const auto handle = std::exchange(node->handle, {});
  --waiting_;
  handle.resume();
}

bool TaskScheduler::IsDue(const Detail::WaitNode& node, FramePhase phase, const Time& time) const {
  switch (node.kind) {
    case Detail::WaitKind::NextFixedStep:
    case Detail::WaitKind::NextFrame:
      // A wait begun in frame 7 is first due in frame 8.
      return time.FrameCount() > node.frame;
    case Detail::WaitKind::EndOfFrame:
      // Needs no frame check: a wait begun during this pass goes to the swapped-in list and is not
      // looked at until the next one.
      return phase == FramePhase::EndOfFrame;
    case Detail::WaitKind::Delay:
      return ClockNow(time, node.clock) + kFrameTimeTolerance >= node.deadline;
    case Detail::WaitKind::WaitUntil:
      if (time.FrameCount() <= node.frame) return false;
      try {
        return node.condition();
      } catch (...) {
        // A condition that cancelled its own wait has already resumed the task.
        if (node.handle) *node.failure = std::current_exception();
        return true;
      }
  }
  return false;
}

void TaskScheduler::Run(std::vector<Detail::WaitNode*>& list, FramePhase phase, const Time& time) {
  // Waits added while this runs land in `list` and wait for the next pass.
  running_.swap(list);
  size_t kept = 0;
  for (size_t i = 0; i < running_.size(); ++i) {
    Detail::WaitNode* node = running_[i];
    if (!node->handle) {
      Free(node);
      continue;
    }
    if (!IsDue(*node, phase, time)) {
      running_[kept++] = node;
      continue;
    }
    if (!node->handle) {  // the condition cancelled its own wait, which resumed the task
      Free(node);
      continue;
    }
    // The node is settled before resuming, because the task may wait again at once and be given
    // this same node.
    const auto handle = std::exchange(node->handle, {});
    --waiting_;
    Free(node);
    handle.resume();
  }
  running_.resize(kept);
  // Survivors come before new waits: from A, B, C with B due and waiting again as D, the list
  // becomes A, C, D.
  running_.insert(running_.end(), list.begin(), list.end());
  list.swap(running_);
  running_.clear();
}

// Expects a node whose handle is already empty. Dropping the condition releases what it captured,
// and the failure pointer would otherwise outlive the awaitable.
void TaskScheduler::Free(Detail::WaitNode* node) {
  node->condition = nullptr;
  node->failure = nullptr;
  free_.push_back(node);
}

}  // namespace TW::RH::Engine::Tasks
