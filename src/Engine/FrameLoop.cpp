/*
 * Runs a frame by calling the world's component passes, each followed by the services of the
 * matching phase, all on the clock that RunFrame advances first. Platform input, physics and
 * rendering are callbacks that are skipped when empty. Removed services become null entries while
 * a phase runs and are erased after it.
 */
#include "Engine/FrameLoop.h"

#include <algorithm>

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/World.h"

namespace TW::RH::Engine {

FrameLoop::FrameLoop(World& world) : world_(world), time_(world.GetTime()) {
  // A paused game steps by zero: nothing moves, while overlaps still follow enabling and disabling.
  physicsStep_ = [&physics = world.GetPhysics()](const Time& time) {
    physics.Step(time.FixedDeltaTime() * time.TimeScale());
  };
  contactCallbacks_ = [&physics = world.GetPhysics()] { physics.DeliverCallbacks(); };
}

void FrameLoop::AddService(std::shared_ptr<IFrameService> service) {
  if (!service || std::find(services_.begin(), services_.end(), service) != services_.end()) return;
  services_.push_back(std::move(service));
}

void FrameLoop::RemoveService(const IFrameService& service) {
  for (auto& entry : services_) {
    if (entry.get() == &service) entry.reset();
  }
  // Erasing during a phase would shift later services under the index in RunServices and skip one,
  // so the null entry waits for that loop's end.
  if (!runningServices_) std::erase(services_, nullptr);
}

void FrameLoop::RunServices(FramePhase phase) {
  runningServices_ = true;
  // Fixed before the loop: with 2 services, one added by the first lands at index 2 and is not
  // reached in this phase.
  const size_t count = services_.size();
  for (size_t i = 0; i < count; ++i) {
    // Held, so that a service removing itself while it runs stays alive until it returns.
    if (const std::shared_ptr<IFrameService> service = services_[i]) service->RunPhase(phase, time_);
  }
  runningServices_ = false;
  std::erase(services_, nullptr);
}

void FrameLoop::RunFrame(double unscaledSeconds) {
  time_.BeginFrame(unscaledSeconds);

  if (platformEvents_) platformEvents_();
  queue_->Drain();

  world_.RunFixedUpdate();
  if (physicsStep_) physicsStep_(time_);
  if (contactCallbacks_) contactCallbacks_();
  RunServices(FramePhase::FixedStep);

  world_.RunUpdate();
  RunServices(FramePhase::Update);

  world_.RunLateUpdate();
  RunServices(FramePhase::LateUpdate);

  if (render_) render_();
  RunServices(FramePhase::EndOfFrame);
  world_.FreeDestroyed();
}

}  // namespace TW::RH::Engine
