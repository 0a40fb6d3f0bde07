/*
 * Moves a playhead to an absolute position and applies what belongs there. Goto splits the
 * position into a loop and a time within it, and Apply turns that time into an eased value for a
 * Tweener, or into Goto calls on the children of a SequenceCore. loopIndex_ and last_ remember
 * where the previous move ended, so one long step still finishes the loops it passes and runs the
 * sequence callbacks it crosses. A kill is final: later moves return at once.
 */
#include "Engine/Tween/TweenCore.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "Engine/Tasks/UnobservedFailures.h"

namespace TW::RH::Engine::Tween::Detail {

namespace {
// Callbacks stay silent while a rewind moves the playhead back (main thread only).
int muteDepth = 0;
}  // namespace

void Invoke(const std::function<void()>& callback) {
  if (!callback || muteDepth > 0) return;
  try {
    callback();
  } catch (...) {
    Tasks::ReportUnobservedFailure(std::current_exception());
  }
}

// Zero length is tested first, so an endless tween without length gives 0 rather than infinity.
double TweenCore::FullDuration() const {
  if (duration_ <= 0.0) return 0.0;
  if (IsEndless()) return std::numeric_limits<double>::infinity();
  return duration_ * loops_;
}

void TweenCore::ApplyLoop(int loop, double time) {
  const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  Apply(backwards ? duration_ - time : time);
}

void TweenCore::Goto(double position) {
  if (killed_) return;
  if (TargetGone()) return MarkKilled();
  if (!started_) {
    // Set before Begin and onStart, so a Goto made from inside them does not start the tween
    // twice.
    started_ = true;
    Begin();
    Invoke(onStart);
    if (killed_) return;
  }
  const double full = FullDuration();
  position = std::clamp(position, 0.0, full);
  int loop = 0;
  double time = 0.0;
  if (duration_ > 0.0) {
    loop = static_cast<int>(
        std::min(std::floor(position / duration_), static_cast<double>(std::numeric_limits<int>::max() - 1)));
    // The exact end belongs to the last loop: 3 loops of 2 s at position 6 give floor 3, cut to
    // loop 2 with time 2, not the start of a fourth.
    if (!IsEndless()) loop = std::min(loop, loops_ - 1);
    time = std::clamp(position - loop * duration_, 0.0, duration_);
  }
  // Finish every loop passed over, so that each loop's end is applied (and its callbacks run).
  for (int l = loopIndex_; l < loop; ++l) {
    ApplyLoop(l, duration_);
    // A Yoyo loop begins where the last one ended, so only Restart needs the jump back.
    if (loopType_ == LoopType::Restart) Rewind();
  }
  for (int l = loopIndex_; l > loop; --l) ApplyLoop(l, 0.0);
  ApplyLoop(loop, time);
  loopIndex_ = loop;
  position_ = position;
  Invoke(onUpdate);
  if (killed_) return;
  if (position < full) {
    // Moving back from the end re-arms onComplete for the next arrival.
    completed_ = false;
    return;
  }
  if (!completed_ && !IsEndless()) {
    completed_ = true;
    Invoke(onComplete);
  }
}

void TweenCore::MarkKilled() {
  if (killed_) return;
  // Set before the callbacks, so a Kill from within onKill returns early.
  killed_ = true;
  link.Reset();
  KillChildren();
  Invoke(onKill);
}

void TweenCore::RewindToStart() {
  if (killed_) return;
  if (!started_) {
    playing = false;
    return;
  }
  // The mute is global, so it also silences the children that a sequence moves during this Goto.
  ++muteDepth;
  Goto(0.0);
  --muteDepth;
  elapsed = 0.0;
  // A tween of zero length comes out of Goto(0) marked complete, hence the reset afterwards.
  completed_ = false;
  playing = false;
}

void Tweener::Apply(double time) {
  const float raw = duration_ > 0.0 ? static_cast<float>(time / duration_) : 1.0f;
  apply_(Evaluate(ease, raw, easeShape), raw);
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> child) {
  if (child->IsEndless()) throw std::invalid_argument("a sequence cannot hold an endless tween");
  at = std::max(at, 0.0);
  child->nested = true;
  // The length covers all of the child's loops: two loops of 0.5 s inserted at 1 extend the
  // sequence to at least 2.
  ExtendTo(at + child->FullDuration());
  lastInsert_ = at;
  children_.push_back(Child{at, std::move(child)});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  at = std::max(at, 0.0);
  ExtendTo(at);
  callbacks_.push_back(Callback{at, std::move(callback)});
}

void SequenceCore::KillChildren() {
  for (auto& child : children_) child.core->MarkKilled();
}

void SequenceCore::Apply(double time) {
  const bool forward = time >= last_;
  const auto visit = [&](Child& child) {
    if (time < child.at && child.applied < 0.0) return;  // not reached yet
    const double local = std::clamp(time - child.at, 0.0, child.core->FullDuration());
    // A child already at this position is left alone, so a finished one gets no more onUpdate
    // calls.
    if (local == child.applied) return;
    child.applied = local;
    child.core->Goto(local);
  };
  // Forward, later children are applied last so that they win where they overlap; backward,
  // earlier ones are. Children and callbacks are counted first: a callback may not add more.
  const size_t childCount = children_.size();
  const size_t callbackCount = callbacks_.size();
  if (forward) {
    for (size_t i = 0; i < childCount; ++i) visit(children_[i]);
    for (size_t i = 0; i < callbackCount; ++i) {
      // Open at the old time, closed at the new: a step from 0.4 to 0.5 runs a callback at 0.5,
      // the next step to 0.6 does not.
      if (last_ < callbacks_[i].at && callbacks_[i].at <= time) Invoke(callbacks_[i].callback);
    }
  } else {
    for (size_t i = childCount; i-- > 0;) visit(children_[i]);
    for (size_t i = callbackCount; i-- > 0;) {
      if (time < callbacks_[i].at && callbacks_[i].at <= last_) Invoke(callbacks_[i].callback);
    }
  }
  last_ = time;
}

void SequenceCore::Rewind() {
  for (size_t i = children_.size(); i-- > 0;) {
    Child& child = children_[i];
    if (child.applied <= 0.0) continue;
    child.applied = 0.0;
    child.core->Goto(0.0);
  }
  // Below zero, so that callbacks at time 0 count as crossed again in the next loop.
  last_ = -1.0;
}

}  // namespace TW::RH::Engine::Tween::Detail
