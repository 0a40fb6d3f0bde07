// Carries a scene object from a start to an end position over a time in game seconds (the hero's drop at
// his entrance). It trails its progress by one frame, as it works from pairs of frames' progress values
// that begin at the second frame, so a move of T seconds ends about one frame after T.
#pragma once

#include <functional>

#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "ScenicLogic/Common/LaggedProgress.h"

namespace TW::RH::Engine {
class Time;
namespace Timers {
class TimerService;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Battle::Levels {

class Mover {
 public:
  // The timers and the clock must outlive the mover.
  Mover(Engine::GameObject& target, const Vector3& startPosition, const Vector3& endPosition,
        Engine::Timers::TimerService& timers, const Engine::Time& time);
  ~Mover() { Dispose(); }
  Mover(const Mover&) = delete;
  Mover& operator=(const Mover&) = delete;

  // Puts the target at the start and moves it to the end over `totalTime` seconds, then calls `callback`
  // (may be empty). A running move starts over. With no time left to move in (`totalTime` not above 0)
  // the target is put at the end and called back at once. Nothing once disposed.
  void StartMove(float totalTime, std::function<void()> callback);
  // Ends a running move where it stands, without the callback. Nothing once disposed.
  void Stop();
  void Dispose();

  [[nodiscard]] bool IsMoving() const { return disposable_.IsActive(); }

 private:
  void OnFrame(float totalTime);
  void Place(const Vector3& position);

  Vector3 startPosition_;
  Vector3 endPosition_;
  Engine::Handle<Engine::GameObject> target_;
  Engine::Timers::TimerService& timers_;
  const Engine::Time& time_;
  TW::RH::Common::Reactive::Disposable disposable_;
  std::function<void()> callback_;
  Common::LaggedProgress progress_;
  bool disposed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Levels
