// `PetAttackController`: a pet's shot sequencer. It plays a shot sequence step by step: after each
// step's start delay (scaled by the pet's attack speed, counted only while the pet's behaviour plays)
// every projectile of the step's shot leaves its own emitter toward the pet's target with a random
// spread; after the last step the behaviour that started the sequence is told it has finished.
//
// Every sequence starts at its first step: one that was stopped part-way leaves nothing behind. A
// step's timer belongs to the current use of the pet: `Stop`, `Initialize` and disabling end it; the
// projectiles already taken from the pool fly on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "Common/Math/Vector.h"
#include "CoreLogic/Characters/Pet.h"
#include "Engine/Object.h"
#include "Engine/ObjectReference.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Audio/BattleSoundSource.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine {
class Random;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Pets {
class PetController;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Pets::Shooting {

class PetAttackController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Pets.Shooting.PetAttackController";
  using PoolTable = Battle::Shooting::ProjectileManager::PoolTableType;
  using FinishCallback = std::function<void()>;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using P = PetAttackController;
    static const auto fields = MakeFields<P>(Field("knockBackDistance", &P::knockBackDistance),
                                             Field("emmiters", &P::emmiters_), Field("sound", &P::sound_));
    return fields;
  }

  PetAttackController();
  ~PetAttackController() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // The pet's model (makes the rules-side projectiles), its view (whose blackboard gives the aim) and the
  // battle's projectile pools (may be none: nothing flies). Stops the running step.
  void Initialize(std::shared_ptr<CoreLogic::Characters::IPet> model, PetController* owner,
                  std::shared_ptr<PoolTable> poolTable);
  // Plays `sequence` from its first step; `callback` (may be empty) runs once after the last step, or at
  // once for a sequence without steps.
  void RunShotSequence(std::shared_ptr<const Battle::Shooting::ShotSequence> sequence,
                       FinishCallback callback);
  // RunShotSequence while the sequencer's node is active in the scene; nothing otherwise.
  void Shot(std::shared_ptr<const Battle::Shooting::ShotSequence> sequence, FinishCallback callback);
  // Ends the running step; nothing when none runs.
  void Stop();
  void ShootStop() { Stop(); }

  // The first emitter whose id is `id` (exact), else the first one; none without emitters.
  [[nodiscard]] Battle::Shooting::ProjectileEmitter* GetEmitterById(std::string_view id) const;
  // The aim point `aim` moved by a random amount in [-deltaX, deltaX] across the way from `from` to it
  // (on the ground, to the right) and in [-deltaZ, deltaZ] along that way.
  [[nodiscard]] static TW::RH::Common::Vector3 GetTargetPosition(const TW::RH::Common::Vector3& aim,
                                                                 const TW::RH::Common::Vector3& from,
                                                                 float deltaX, float deltaZ,
                                                                 Engine::Random& random);

  // The index of the step the running sequence waits for.
  [[nodiscard]] int CurrentShot() const { return currentShot_; }
  [[nodiscard]] bool IsWaiting() const { return timer_ != nullptr; }

  float knockBackDistance = 0.0f;

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Continue(std::shared_ptr<const Battle::Shooting::ShotSequence> sequence, FinishCallback callback);
  // Runs `continuation` once `delay` seconds of frame time have passed while the pet's behaviour plays,
  // looked at by the end of every frame; at once for a delay of 0 or less.
  void StartCustomTimer(float delay, std::function<void()> continuation);
  Engine::Tasks::Task<> StepTimer(float delay, std::function<void()> continuation,
                                  Engine::Tasks::CancellationToken token);
  void RunShot(const Battle::Shooting::Shot& shot, bool useGlobalAngle);
  Engine::Tasks::Task<> RunProjectile(Battle::Shooting::ProjectileSettings settings, bool useGlobalAngle,
                                      Engine::Tasks::CancellationToken life);
  [[nodiscard]] TW::RH::Common::Vector3 AimPoint(const Battle::Shooting::ProjectileEmitter& emitter) const;
  [[nodiscard]] bool OwnerPlays() const;

  std::vector<Engine::Handle<Battle::Shooting::ProjectileEmitter>> emmiters_;
  Engine::Handle<Audio::BattleSoundSource> sound_;
  Engine::Handle<PetController> petController_;
  std::shared_ptr<PoolTable> projectilePoolTable_;
  std::shared_ptr<CoreLogic::Characters::IPet> model_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  int currentShot_ = 0;
  // The running step's timer; none while idle.
  std::unique_ptr<Engine::Tasks::CancellationSource> timer_;
  // Ends the projectiles still waiting for the pool when the component goes.
  Engine::Tasks::CancellationSource life_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets::Shooting
