// `PetController`: the battle view of one pet, a companion that the hero carries as an equipped item. It is
// bound to the rules-side pet of its place (`Init`), handed its anchor beside the hero, the hero and the
// enemies (`Inject`), then runs its authored patterns (`StartPatterns`): the behaviours of the current
// pattern one after another and, after the last, the battle pattern when an enemy is targeted, else the
// idle one. At every tick it looks for the enemy the hero could target (his centre and attack range; 8
// units around itself without a hero).
//
// Behaviours that end at once are followed in a loop, never by recursion, with a cap of starts per tick;
// each run has its own finish callback, which does nothing once its run is over. `Stop` ends the
// running behaviour and the shot sequencer's step; a later `StartPatterns` goes on with the next one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/Characteristics/ActiveEffectCharacteristics.h"
#include "CoreLogic/Characteristics/CharacteristicHolders.h"
#include "CoreLogic/Characters/Pet.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Rigidbody.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Entities/BehaviorStarter.h"
#include "ScenicLogic/Battle/Entities/Pets/AI/PetAI.h"
#include "ScenicLogic/Battle/Entities/Pets/PetBehaviorData.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::ScenicLogic::SceneManagement {
class GameSceneManager;
}
namespace TW::RH::Engine {
class Log;
class Resources;
}  // namespace TW::RH::Engine
namespace TW::RH::ScenicLogic::Battle::Player {
class IEnemiesManager;
class PlayerController;
}  // namespace TW::RH::ScenicLogic::Battle::Player
namespace TW::RH::ScenicLogic::Battle::Shooting {
class ShootingAssets;
}
namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class ActiveEffectAbility;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Pets {

// The pet's animator: its attack trigger and whether it stands in the hub.
class PetAnimationController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Pets.PetAnimationController";
  // Keys: ScenicLogic/Battle/Entities/Pets/PetsFields.cpp
  static const Json::Fields<PetAnimationController>& JsonFields();

  // None without an animator on the node, or once destroyed.
  [[nodiscard]] Engine::Animation::Animator* Animator() const { return animator_.Get(); }
  void ProcessAttack();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  std::string attackTriggerKey = "on_attack";

 protected:
  void OnAwake() override;

 private:
  std::shared_ptr<SceneManagement::GameSceneManager> scenes_;
  Engine::Handle<Engine::Animation::Animator> animator_;
};

class PetController final : public Characters::CharacterControllerOf<CoreLogic::Characters::IPet>,
                            public CoreLogic::Characteristics::IActiveEffectsCharacteristicHolder {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Entities.Pets.PetController";
  // The search radius, in units, without a hero.
  static constexpr float DefaultSearchRange = 8.0f;
  // Behaviours started within one tick (or one StartPatterns) at most; the rest start at the next tick.
  static constexpr int32_t kMaxStartsPerTick = BehaviorStarter::kMaxStartsPerTick;

  // Keys: ScenicLogic/Battle/Entities/Pets/PetsFields.cpp
  static const Json::Fields<PetController>& JsonFields();

  PetController();
  ~PetController() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Binds the view to its rules-side pet (an IPet, else std::bad_cast at its first use); the next
  // pattern starts from its first behaviour.
  void Init(std::shared_ptr<CoreLogic::Characters::ICharacter> model) override;
  // A new blackboard over `anchor` (the point it follows, may be none), the hero and the enemies (either
  // may be none), a sequencer made ready for this pet, and its own effects seeded from `random`.
  void Inject(Engine::Transform* anchor, Player::PlayerController* hero, Player::IEnemiesManager* enemies,
              const std::shared_ptr<TW::RH::Common::SystemRandom>& random);
  // Stop, then the next behaviour of the current pattern. Nothing before Inject or without playable data.
  void StartPatterns();
  void Stop();

  [[nodiscard]] PetBehaviorData* Data() const { return data_.get(); }
  [[nodiscard]] PetAnimationController* AnimationController() const { return animationController_.Get(); }
  // The bound pet's numbers; those of no item while unbound.
  [[nodiscard]] const CoreLogic::Characters::PetData& PetData() const;
  [[nodiscard]] bool InBattle() const { return data_ && data_->TargetEnemy() != nullptr; }
  [[nodiscard]] bool IsUseNavigation() const { return aiAsset_ && aiAsset_->IsUseNavigation(); }
  [[nodiscard]] const std::shared_ptr<CoreLogic::Characteristics::ActiveEffectsCharacteristic>&
  ActiveEffectCharacteristic() const override {
    return activeEffectsCharacteristic_;
  }
  // The bound pet as what its charges hurt with; none while unbound.
  [[nodiscard]] std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> DamageApplier() const;
  [[nodiscard]] const AI::PetBehavior* CurrentBehavior() const { return currentBehavior_; }
  [[nodiscard]] const AI::PetPattern* CurrentPattern() const { return currentPattern_; }
  [[nodiscard]] int32_t BehaviorIndex() const { return behaviorIndex_; }

  // Every ability effect added to the pet's own effects.
  Signal<const std::shared_ptr<CoreLogic::BattleLogic::Abilities::ActiveEffectAbility>&> OnEffectReceived;

  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Tick(AI::BehaviorUpdateType type);
  void DoBehavior();
  void DoFinishBehavior(uint64_t run);
  [[nodiscard]] AI::FinishCallback FinishFor(uint64_t run);
  void LoadAI();

  std::string ai_;
  Engine::Handle<PetAnimationController> animationController_;
  Engine::Handle<LevelBuilder::BattleAssetItem> assetItem_;
  Engine::Handle<Engine::Physics::Rigidbody> rigidbody_;

  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Battle::Shooting::ShootingAssets> shootingAssets_;
  std::shared_ptr<Engine::Log> log_;
  std::shared_ptr<const AI::PetAI> aiAsset_;
  const AI::PetPattern* currentPattern_ = nullptr;
  int32_t behaviorIndex_ = -1;
  const AI::PetBehavior* currentBehavior_ = nullptr;
  // The tick the running behaviour is updated in; none while stopped.
  std::optional<AI::BehaviorUpdateType> tick_;
  Player::IEnemiesManager* enemiesManager_ = nullptr;
  Engine::Handle<Player::PlayerController> playerController_;
  std::shared_ptr<CoreLogic::Characteristics::ActiveEffectsCharacteristic> activeEffectsCharacteristic_;
  Connection effectAdded_;
  std::unique_ptr<PetBehaviorData> data_;
  uint64_t run_ = 0;
  BehaviorStarter starter_;
  // Keeps callbacks made for this pet from acting after it is gone.
  std::shared_ptr<PetController*> self_ = std::make_shared<PetController*>(this);
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets
