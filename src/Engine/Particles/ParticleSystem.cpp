/*
 * Runs a particle effect as a small state machine stepped once a frame from LateUpdate. Advance
 * ages and moves the living particles, then walks the elapsed time through one or more cycles, and
 * Emissions turns each stretch into births from the rate and the bursts. Play, Pause and Stop only
 * change state, so the stop action is left to FinishIfDone, which runs after the step.
 */
#include "Engine/Particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/World.h"

namespace TW::RH::Engine::Particles {

using Common::Vector3;

template <class Visit>
void ParticleSystem::ForEach(bool withChildren, Visit&& visit) {
  visit(*this);
  if (!withChildren) return;
  std::vector<ParticleSystem*> systems;
  GetGameObject().GetComponentsInChildren(systems);
  for (ParticleSystem* system : systems) {
    // This system was visited first, so it is skipped here should the search return it too.
    if (system != this) visit(*system);
  }
}

void ParticleSystem::Awake() {
  random_.InitState(seed_);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    if (system.state_ == State::Playing) return;
    // Resuming keeps the cycle time, the rate carry and the emitting flag, so a paused effect goes
    // on where it was.
    if (system.state_ == State::Paused) {
      system.state_ = State::Playing;
      return;
    }
    system.state_ = State::Playing;
    system.emitting_ = true;
    system.fresh_ = true;
    // Arms the stop action for this run; FinishIfDone disarms it when it fires.
    system.finishPending_ = true;
    system.time_ = 0.0f;
    system.rateCarry_ = 0.0f;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    if (system.state_ == State::Playing) system.state_ = State::Paused;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& system) {
    system.state_ = State::Stopped;
    system.emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) system.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (state_ != State::Stopped || !particles_.empty()) return true;
  if (!withChildren) return false;
  std::vector<ParticleSystem*> systems;
  GetGameObject().GetComponentsInChildren(systems);
  return std::any_of(systems.begin(), systems.end(), [this](const ParticleSystem* system) {
    return system != this && system->IsAlive(false);
  });
}

void ParticleSystem::SetDuration(float seconds) {
  if (seconds > 0.0f) duration_ = seconds;
}

void ParticleSystem::SetBurstCount(size_t index, int32_t count) {
  if (index < bursts_.size()) bursts_[index].count = count;
}

void ParticleSystem::LateUpdate() {
  if (state_ == State::Paused) return;
  Advance(GetWorld().GetTime().DeltaTime());
  // Runs even when the time step is zero, so an effect stopped and cleared at zero delta still
  // finishes.
  FinishIfDone();
}

void ParticleSystem::Advance(float seconds) {
  if (seconds <= 0.0f) return;
  // Ageing comes before emission, so particles born in this step end it at age zero and at their
  // birth position.
  for (LiveParticle& particle : particles_) {
    particle.age += seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const LiveParticle& particle) { return particle.age >= particle.lifetime; });
  if (state_ != State::Playing || !emitting_) return;

  float from = time_;
  float to = time_ + seconds;
  // A long frame may cross several cycles; each emits its share.
  for (int cycle = 0; cycle < 1000; ++cycle) {
    // With a looping duration of 5, time 4.9 and a step of 0.3, the first pass covers 4.9 to 5,
    // and the second covers 0 to 0.2.
    Emissions(from, std::min(to, duration_), fresh_);
    fresh_ = false;
    if (to < duration_) {
      time_ = to;
      return;
    }
    if (!loop_) {
      time_ = duration_;
      emitting_ = false;
      return;
    }
    to -= duration_;
    from = 0.0f;
    fresh_ = true;
  }
  // Reached only after 1000 full cycles in one step; the time still left over is dropped.
  time_ = 0.0f;
}

void ParticleSystem::Emissions(float from, float to, bool includeFrom) {
  // The fraction carries over so that short frames lose no births: a rate of 10 over 0.25 s gives
  // 2.5, so 2 are born and 0.5 waits.
  rateCarry_ += std::max(rateOverTime_, 0.0f) * (to - from);
  const float whole = std::floor(rateCarry_);
  rateCarry_ -= whole;
  Emit(static_cast<int32_t>(std::min(whole, 1e6f)));
  for (const Burst& burst : bursts_) {
    // The stretch excludes its start and includes its end, so a burst on the border of two frames
    // fires once. A burst at time 0 needs includeFrom, set for the first stretch of a cycle.
    if ((burst.time > from || (includeFrom && burst.time == from)) && burst.time <= to) Emit(burst.count);
  }
}

void ParticleSystem::Emit(int32_t count) {
  const Vector3 origin = GetTransform().Position();
  for (int32_t i = 0; i < count && particles_.size() < static_cast<size_t>(std::max(maxParticles_, 0)); ++i) {
    LiveParticle particle;
    particle.position = origin + random_.InsideUnitSphere() * shapeRadius_;
    Vector3 direction = random_.InsideUnitSphere();
    const float length = glm::length(direction);
    // A vector this short has no reliable direction to normalise, so the particle flies straight
    // up instead.
    direction = length > 1e-4f ? direction / length : Vector3(0, 1, 0);
    particle.velocity = direction * startSpeed_;
    particle.lifetime = startLifetime_;
    particles_.push_back(particle);
  }
}

void ParticleSystem::FinishIfDone() {
  if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
  if (state_ != State::Stopped || !particles_.empty() || !finishPending_) return;
  // Cleared before the action runs, so a Stopped listener that calls Play arms the next finish
  // without it being wiped afterwards.
  finishPending_ = false;
  switch (stopAction_) {
    case StopAction::None:
      break;
    case StopAction::Disable:
      GetGameObject().SetActive(false);
      break;
    case StopAction::Destroy:
      GetGameObject().Destroy();
      break;
    case StopAction::Callback:
      Stopped.Emit();
      break;
  }
}

}  // namespace TW::RH::Engine::Particles
