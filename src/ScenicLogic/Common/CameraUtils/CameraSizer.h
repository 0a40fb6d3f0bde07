// Animates an orthographic camera's size from a start size to an end size over a time in game seconds
// (the battle camera zooms out when the hero drops in). It lags a frame, as the pairs of progress
// values it works from begin at the second frame: with T = 0.75 s at 60 frames a second the start size
// holds through the first frame and the end size is reached one or two frames after 0.75 s. The zoom
// stands still while the game is paused.
#pragma once

#include "Common/Reactive/Disposable.h"
#include "ScenicLogic/Common/LaggedProgress.h"

namespace TW::RH::Engine {
class Time;
namespace Rendering {
struct Camera;
}
namespace Timers {
class TimerService;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Common::CameraUtils {

class CameraSizer {
 public:
  // The camera, the timers and the clock must outlive the sizer.
  CameraSizer(Engine::Rendering::Camera& target, float startSize, float endSize,
              Engine::Timers::TimerService& timers, const Engine::Time& time);
  virtual ~CameraSizer() = default;
  CameraSizer(const CameraSizer&) = delete;
  CameraSizer& operator=(const CameraSizer&) = delete;

  // Sets the start size and runs to the end size over `totalTime` seconds of game time (at once when
  // not positive); a running zoom starts over. Nothing once disposed.
  void Start(float totalTime);
  // Ends a running zoom where it stands. Nothing once disposed.
  void Stop();
  // Stops for good: later Start calls leave the camera alone.
  virtual void Dispose();
  // Start size + clamp(progress, 0, 1) * (end size - start size).
  void LerpCameraOrthoSize(float progress);

  [[nodiscard]] bool IsRunning() const { return disposable_.IsActive(); }

 private:
  void OnFrame(float totalTime);

  Engine::Rendering::Camera& target_;
  float startSize_;
  float endSize_;
  Engine::Timers::TimerService& timers_;
  const Engine::Time& time_;
  TW::RH::Common::Reactive::Disposable disposable_;
  LaggedProgress progress_;
  bool disposed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Common::CameraUtils
