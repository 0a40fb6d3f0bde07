// Wraps one particle effect so that its owner hears when it has stopped: `Init` sets the effect to report
// its full stop and the report calls the given callback. The effect is the authored one, or the one on
// the same object.
#pragma once

#include <functional>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Component.h"
#include "Engine/Particles/ParticleSystem.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class ParticleController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.ParticleController";

  // Keys: ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectFields.cpp
  static const Json::Fields<ParticleController>& JsonFields();

  // Replaces the callback; the effect reports its stop from now on.
  void Init(std::function<void()> onParticlesStopped);
  void Play();
  void Stop();
  [[nodiscard]] bool IsPlaying() const;
  // Takes the effect from the same object when none is authored; none without one.
  Engine::Particles::ParticleSystem* FindParticleSystem();
  [[nodiscard]] Engine::Particles::ParticleSystem* ParticleSystem() const { return particleSystem_.Get(); }
  // Sets the effect (for controllers made at run time).
  void SetParticleSystem(Engine::Particles::ParticleSystem* particleSystem) {
    particleSystem_ = particleSystem;
  }

  void OnDestroy() override;

 private:
  Engine::Handle<Engine::Particles::ParticleSystem> particleSystem_;
  std::function<void()> onParticlesStopped_;
  Connection stopped_;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
