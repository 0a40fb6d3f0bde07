// Plays one particle effect and reports when it has fully stopped: what environment effects wait on
// before they go back to their pool.
#pragma once

#include <functional>
#include <string_view>

#include "Common/Json/JsonFields.h"
#include "Common/Signal.h"
#include "Engine/Component.h"
#include "Engine/ObjectReference.h"
#include "Engine/Particles/ParticleSystem.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class ParticleController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.ParticleController";

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ParticleController>(Field("particleSystem", &ParticleController::particleSystem_));
    return fields;
  }

  // Keeps `onParticlesStopped`, takes the particle effect of this object when none is authored, and has
  // the effect call back at each full stop. Without a particle effect nothing is ever reported.
  void Init(std::function<void()> onParticlesStopped);
  // False without a particle effect.
  [[nodiscard]] bool IsPlaying() const;
  void Play();
  // Stops emitting; the stop is reported once the last particle has died.
  void Stop();
  [[nodiscard]] Engine::Particles::ParticleSystem* Particles() const { return particleSystem_.Get(); }

  void OnDestroy() override;

 private:
  Engine::Handle<Engine::Particles::ParticleSystem> particleSystem_;
  std::function<void()> onParticlesStopped_;
  TW::RH::Common::Connection stopped_;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
