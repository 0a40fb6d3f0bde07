// A service the frame loop drives at fixed points of every frame (task scheduler, timers, tweens).
#pragma once

#include "Engine/Time.h"

namespace TW::RH::Engine {

// The points of a frame at which services run, in frame order:
//   FixedStep   after the components' FixedUpdate and the physics step
//   Update      after the components' Update (task and timer continuations, then tweens)
//   LateUpdate  after the components' LateUpdate
//   EndOfFrame  after rendering, before objects marked for destruction are freed
enum class FramePhase { FixedStep, Update, LateUpdate, EndOfFrame };

class IFrameService {
 public:
  virtual ~IFrameService() = default;
  // Runs this service's work for `phase`. Services run in the order they were added to the loop.
  virtual void RunPhase(FramePhase phase, const Time& time) = 0;
};

}  // namespace TW::RH::Engine
