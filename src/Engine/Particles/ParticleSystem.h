// A particle effect on a game object: it emits for `duration` seconds of game time (again and again when it
// loops), at `rateOverTime` per second plus authored bursts, and each particle lives `startLifetime`
// seconds, flying from the object's position at `startSpeed`. The same run is simulated with or without a
// window (a seeded generator places the particles), so waits on an effect last the same every time.
//
// States: stopped -> Play -> playing (emitting) -> Stop, or the end of a non-looping duration -> no longer
// emitting, with particles left -> the last particle dies -> stopped. Pause freezes everything in place.
//   IsPlaying   true from Play until the effect is fully stopped, false while paused, and false at once after
//               Stop (its particles may live on: IsAlive);
//   IsEmitting  while it still emits;
//   IsAlive     while it plays or has living particles.
// When the effect comes to its full stop its stop action runs once: none, deactivate the object, destroy
// the object, or the callback (the Stopped signal). The simulation runs in LateUpdate, in game time, while
// the component is enabled on an active object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "Engine/Component.h"
#include "Engine/Random.h"

namespace TW::RH::Engine::Particles {

enum class StopAction : uint8_t { None, Disable, Destroy, Callback };

enum class StopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

struct Burst {
  float time = 0.0f;  // seconds into each cycle
  int32_t count = 10;

  // Keys: Engine/Particles/ParticlesFields.cpp
  static const Json::Fields<Burst>& JsonFields();
};

struct LiveParticle {
  Common::Vector3 position{0.0f};
  Common::Vector3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
};

class ParticleSystem final : public Component {
 public:
  static constexpr LiveList kLiveList = LiveList::Particles;
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Particles.ParticleSystem";
  // Keys: Engine/Particles/ParticlesFields.cpp
  static const Json::Fields<ParticleSystem>& JsonFields();

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  // With children: every particle system on this object's active descendants too.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  // Removes the living particles (a stopped effect then comes to its full stop).
  void Clear(bool withChildren = true);

  [[nodiscard]] bool IsPlaying() const { return state_ == State::Playing; }
  [[nodiscard]] bool IsPaused() const { return state_ == State::Paused; }
  [[nodiscard]] bool IsStopped() const { return state_ == State::Stopped && particles_.empty(); }
  [[nodiscard]] bool IsEmitting() const { return state_ != State::Stopped && emitting_; }
  [[nodiscard]] bool IsAlive(bool withChildren = true) const;
  // Seconds into the current cycle.
  [[nodiscard]] float Time() const { return time_; }

  // Seconds; a change takes effect at the next cycle. Values at or below zero are ignored.
  [[nodiscard]] float Duration() const { return duration_; }
  void SetDuration(float seconds);
  [[nodiscard]] bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // For the particles born from now on.
  [[nodiscard]] float StartLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
  [[nodiscard]] float StartSize() const { return startSize_; }
  [[nodiscard]] const Common::Color& StartColor() const { return startColor_; }
  void SetStartColor(const Common::Color& color) { startColor_ = color; }
  [[nodiscard]] float RateOverTime() const { return rateOverTime_; }
  void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond; }
  // Particles alive at once at most; births past it are skipped.
  [[nodiscard]] int32_t MaxParticles() const { return maxParticles_; }
  void SetMaxParticles(int32_t count) { maxParticles_ = count; }
  [[nodiscard]] const std::vector<Burst>& Bursts() const { return bursts_; }
  // Replaces the count of burst `index`; an index out of range is ignored.
  void SetBurstCount(size_t index, int32_t count);
  [[nodiscard]] StopAction GetStopAction() const { return stopAction_; }
  void SetStopAction(StopAction action) { stopAction_ = action; }
  // The texture each particle is drawn with (a content path); empty for a soft dot.
  [[nodiscard]] const std::string& Texture() const { return texture_; }

  [[nodiscard]] const std::vector<LiveParticle>& LiveParticles() const { return particles_; }
  [[nodiscard]] size_t ParticleCount() const { return particles_.size(); }

  // Raised once at each full stop while the stop action is Callback.
  Common::Signal<> Stopped;

 private:
  enum class State : uint8_t { Stopped, Playing, Paused };

  template <class Visit>
  void ForEach(bool withChildren, Visit&& visit);
  void Advance(float seconds);
  void Emit(int32_t count);
  void Emissions(float from, float to, bool includeFrom);
  void FinishIfDone();

  float duration_ = 5.0f;
  bool loop_ = true;
  bool playOnAwake_ = true;
  float startLifetime_ = 1.0f;
  float startSpeed_ = 2.0f;
  float startSize_ = 0.2f;
  Common::Color startColor_{1.0f, 1.0f, 1.0f, 1.0f};
  float rateOverTime_ = 10.0f;
  std::vector<Burst> bursts_;
  float shapeRadius_ = 0.2f;
  int32_t maxParticles_ = 1000;
  StopAction stopAction_ = StopAction::None;
  std::string texture_;
  uint32_t seed_ = 1;

  State state_ = State::Stopped;
  bool emitting_ = false;
  bool fresh_ = false;  // a cycle began and has not advanced yet
  bool finishPending_ = false;
  float time_ = 0.0f;
  float rateCarry_ = 0.0f;
  std::vector<LiveParticle> particles_;
  Random random_;
};

}  // namespace TW::RH::Engine::Particles
