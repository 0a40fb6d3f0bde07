/*
 * Moves an object by a per-frame timer that turns game time into a share of the way. StartMove
 * subscribes the timer, OnFrame places the target and ends the move, and Stop clears progress,
 * callback and subscription together.
 */
#include "ScenicLogic/Battle/Levels/Mover.h"

#include <algorithm>

#include "Engine/Time.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Battle::Levels {

Mover::Mover(Engine::GameObject& target, const Vector3& startPosition, const Vector3& endPosition,
             Engine::Timers::TimerService& timers, const Engine::Time& time)
    : startPosition_(startPosition),
      endPosition_(endPosition),
      target_(target),
      timers_(timers),
      time_(time) {}

// The handle is checked on each placement, so a target destroyed during the move is skipped.
void Mover::Place(const Vector3& position) {
  if (Engine::GameObject* target = target_.Get()) target->GetTransform().SetPosition(position);
}

void Mover::StartMove(float totalTime, std::function<void()> callback) {
  if (disposed_) return;
  Stop();
  Place(startPosition_);
  if (totalTime <= 0.0f) {
    Place(endPosition_);
    // Called back at once, so what waits for the landing (input, the health bar) is not left off.
    if (callback) callback();
    return;
  }
  callback_ = std::move(callback);
  disposable_ = timers_.EveryUpdate([this, totalTime] { OnFrame(totalTime); });
}

void Mover::OnFrame(float totalTime) {
  // Each frame adds its share of the whole: 0.02 s of a 0.5 s move adds 0.04. No value comes back
  // while there is nothing to show yet.
  const std::optional<float> shown = progress_.Advance(time_.DeltaTime() / totalTime);
  if (!shown) return;
  if (*shown <= 1.0f) {
    Place(startPosition_ + (endPosition_ - startPosition_) * std::clamp(*shown, 0.0f, 1.0f));
    return;
  }
  Place(endPosition_);
  // Taken out before Stop, which clears it, and called last, so a new move started by the callback
  // is not stopped again.
  auto callback = std::exchange(callback_, nullptr);
  Stop();
  if (callback) callback();
}

void Mover::Stop() {
  if (disposed_) return;
  progress_.Reset();
  callback_ = nullptr;
  disposable_.Dispose();
}

void Mover::Dispose() {
  if (disposed_) return;
  Stop();
  disposed_ = true;
}

}  // namespace TW::RH::ScenicLogic::Battle::Levels
