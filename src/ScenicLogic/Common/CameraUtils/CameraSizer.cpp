/*
 * Each frame of a run adds its share of the total time to the lagged progress and writes the
 * interpolated size to the camera, until the progress shown passes 1.
 */
#include "ScenicLogic/Common/CameraUtils/CameraSizer.h"

#include <algorithm>

#include "Engine/Rendering/Camera.h"
#include "Engine/Time.h"
#include "Engine/Timers/TimerService.h"

namespace TW::RH::ScenicLogic::Common::CameraUtils {

CameraSizer::CameraSizer(Engine::Rendering::Camera& target, float startSize, float endSize,
                         Engine::Timers::TimerService& timers, const Engine::Time& time)
    : target_(target), startSize_(startSize), endSize_(endSize), timers_(timers), time_(time) {}

void CameraSizer::Start(float totalTime) {
  if (disposed_) return;
  Stop();
  LerpCameraOrthoSize(0.0f);
  // Returning here also keeps OnFrame from dividing by zero.
  if (totalTime <= 0.0f) {
    target_.orthographicSize = endSize_;
    return;
  }
  disposable_ = timers_.EveryUpdate([this, totalTime] { OnFrame(totalTime); });
}

void CameraSizer::OnFrame(float totalTime) {
  const std::optional<float> shown = progress_.Advance(time_.DeltaTime() / totalTime);
  if (!shown) return;
  // Exactly 1 still counts as running: with steps of 0.25 the frames show none, 0.25, 0.5, 0.75
  // and 1, and the sixth, at 1.25, ends the run.
  if (*shown <= 1.0f) {
    LerpCameraOrthoSize(*shown);
    return;
  }
  target_.orthographicSize = endSize_;
  Stop();
}

void CameraSizer::Stop() {
  if (disposed_) return;
  progress_.Reset();
  disposable_.Dispose();
}

void CameraSizer::Dispose() {
  if (disposed_) return;
  // Must come before the flag is set, as Stop does nothing once disposed.
  Stop();
  disposed_ = true;
}

void CameraSizer::LerpCameraOrthoSize(float progress) {
  target_.orthographicSize = startSize_ + std::clamp(progress, 0.0f, 1.0f) * (endSize_ - startSize_);
}

}  // namespace TW::RH::ScenicLogic::Common::CameraUtils
