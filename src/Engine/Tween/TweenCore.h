// The playhead shared by tweeners and sequences: loops, yoyo, callbacks, start/complete/kill
// state. Used through the handles of Tween.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/TimeKind.h"
#include "Engine/Tween/Ease.h"

namespace TW::RH::Engine::Tween {

enum class LoopType : uint8_t {
  Restart,  // every loop runs from start to end
  Yoyo,     // every other loop runs back from end to start
};

namespace Detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  explicit TweenCore(double duration) : duration_(duration) {}
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // One loop, in seconds.
  [[nodiscard]] double Duration() const { return duration_; }
  // All loops; infinite for endless loops.
  [[nodiscard]] double FullDuration() const;
  [[nodiscard]] bool IsEndless() const { return loops_ < 0; }

  // Moves the playhead to `position` (0 .. FullDuration) and applies the value. The first call
  // starts the tween (start values are read then) and runs its start callback; every call runs
  // the update callback; reaching the end runs the complete callback. A tween whose target is
  // gone is killed instead and touches nothing.
  void Goto(double position);
  // Ends at once (a sequence with its children); runs the kill callbacks once.
  void MarkKilled();
  // Puts the playhead back to 0 and applies the start values without running any callback; the tween
  // stays alive, paused and not complete. A tween that has not started is only paused.
  void RewindToStart();

  double elapsed = 0.0;  // the playhead of a top-level tween, advanced by the manager
  int64_t createdFrame = 0;
  Tasks::TimeKind clock = Tasks::TimeKind::Game;
  bool playing = true;
  bool autoKill = true;
  bool nested = false;  // owned by a sequence, which moves it
  Ease ease = kDefaultEase;
  EaseShape easeShape;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::function<void()> onKill;
  std::weak_ptr<const void> target;
  bool hasTarget = false;
  Tasks::CancellationRegistration link;

  void SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
  }
  [[nodiscard]] bool Started() const { return started_; }
  [[nodiscard]] bool Completed() const { return completed_; }
  [[nodiscard]] bool Killed() const { return killed_; }
  [[nodiscard]] double Position() const { return position_; }
  [[nodiscard]] bool TargetGone() const { return hasTarget && target.expired(); }

 protected:
  // Reads start values; called once, before the first Apply.
  virtual void Begin() {}
  // Applies the value at `time` (0 .. Duration) within one loop, already mirrored for yoyo.
  virtual void Apply(double time) = 0;
  // Called between two Restart loops: the playhead jumps from the end back to the start.
  virtual void Rewind() {}
  virtual void KillChildren() {}

  double duration_;

 private:
  void ApplyLoop(int loop, double time);

  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  double position_ = 0.0;
  int loopIndex_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
};

// Runs a callback of a tween; a throwing callback is reported and the tween goes on.
void Invoke(const std::function<void()>& callback);

// A tween of one value: `apply(eased, raw)` gets the eased progress and the raw progress (0..1).
class Tweener final : public TweenCore {
 public:
  Tweener(double duration, std::function<void()> begin, std::function<void(float, float)> apply)
      : TweenCore(duration), begin_(std::move(begin)), apply_(std::move(apply)) {}

 protected:
  void Begin() override {
    if (begin_) begin_();
  }
  void Apply(double time) override;

 private:
  std::function<void()> begin_;
  std::function<void(float, float)> apply_;
};

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() : TweenCore(0.0) {}

  void Insert(double at, std::shared_ptr<TweenCore> child);
  void InsertCallback(double at, std::function<void()> callback);
  void ExtendTo(double end) { duration_ = std::max(duration_, end); }
  [[nodiscard]] double LastInsertTime() const { return lastInsert_; }

 protected:
  void Apply(double time) override;
  void Rewind() override;
  void KillChildren() override;

 private:
  struct Child {
    double at;
    std::shared_ptr<TweenCore> core;
    double applied = -1.0;  // the child's last position; -1 before it is reached
  };
  struct Callback {
    double at;
    std::function<void()> callback;
  };

  std::vector<Child> children_;
  std::vector<Callback> callbacks_;
  double last_ = -1.0;
  double lastInsert_ = 0.0;
};

}  // namespace Detail
}  // namespace TW::RH::Engine::Tween
