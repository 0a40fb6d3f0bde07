// `EEController` is the base of every environment effect: a pooled battle object (it carries a
// `BattleAssetItem`) that the battle's effect spawner places, aims with `Init` (a target character, the
// attacker side of its hits and the collider tag that triggers it) and starts. The controller decides when
// the effect shows, whom it hits and when the object goes back to its pool.
//
// One use: the spawner places the object -> `Init` (resets it: colliders off, pending timers cancelled,
// the controller's own state cleared) -> the controller's start -> hits -> `ReturnToPool` (resets it again,
// returns a pooled damage applier, returns the object). Every hit is `ApplyProjectileDamage` on the struck
// character's model with a hit named after its source alone (the effect's asset id, or "Pet").
// Timers run on the frame loop in scaled game time and belong to the current use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Reactive/Disposable.h"
#include "CoreLogic/BattleLogic/DamageInterfaces.h"
#include "Engine/Object.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactReceiver.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::ScenicLogic::Battle::Characters {
class CharacterController;
}

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class EEController : public Injection::InjectableSceneBehaviour, public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.EnvironmentEffect.EEController";
  using DamageApplierPtr = std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier>;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Aims the effect: `target` (may be none), `damageApplier` (may be none: the effect then deals
  // nothing) and the collider tag that triggers it; then resets it.
  virtual void Init(Characters::CharacterController* target, DamageApplierPtr damageApplier,
                    std::string targetTag);
  virtual void Play() {}
  // Resets the effect; the object stays where it is until someone returns it.
  virtual void Stop() { ResetAll(); }
  // Clears the subclass's own state; part of every reset.
  virtual void ResetValue() {}

  // Resets the effect, returns a pooled damage applier to its pool and the object to its pool.
  void ReturnToPool();
  // `ResetValue`, colliders off, every pending timer of the use cancelled.
  void ResetAll();
  // Switches the object's colliders together (they always share one state).
  void SetActiveCollider(bool value);

  [[nodiscard]] const DamageApplierPtr& DamageApplier() const { return damageApplier_; }
  void SetDamageApplier(DamageApplierPtr applier) { damageApplier_ = std::move(applier); }
  [[nodiscard]] Characters::CharacterController* TargetCharacterController() const;
  [[nodiscard]] const std::string& TargetTag() const { return targetTag_; }
  // The pooled-asset part of the object; none when it has none.
  [[nodiscard]] LevelBuilder::BattleAssetItem* BattleAssetItem() const { return battleAssetItem_.Get(); }
  // Whether the colliders are on (the first collider's state).
  [[nodiscard]] bool CollidersOn() const;

  void OnDestroy() override { ResetAll(); }

 protected:
  // Takes the pooled-asset part and every collider of the object, and switches the colliders off until
  // the effect's window opens.
  void OnAwake() override;

  // One hit on `target`'s model named `source`; nothing without a damage applier or a bound model.
  void Hit(Characters::CharacterController& target, const std::string& source) const;
  // The hit source of the effect's own hits: its asset id.
  [[nodiscard]] const std::string& AssetId() const;
  // The character view on the collider's body object or below it (the collider's own object when it has
  // no body); none when there is none.
  [[nodiscard]] static Characters::CharacterController* CharacterOf(
      const Engine::Physics::Collider& collider);

  Engine::Handle<Characters::CharacterController> targetCharacterController_;
  std::string targetTag_;
  Engine::Handle<LevelBuilder::BattleAssetItem> battleAssetItem_;
  TW::RH::Common::Reactive::CompositeDisposable disposables_;
  std::vector<Engine::Handle<Engine::Physics::Collider>> sphereColliders_;
  DamageApplierPtr damageApplier_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
