// `PetBattleController`: the battle's pets beside the hero. Once the stage loader has set up the hero and
// the enemies it creates the pet of each worn pet place (left, then right) from the battle's asset table
// (the model named after the item's `Name`), scales it for battle, binds it to the rules-side pet of the
// place and starts it at its anchor; each pet receives the pets' current effects as soon as it exists,
// and later effects as they come. Equipping an item creates the pet of a pet place and snaps both pets
// back to their anchors; unequipping a pet destroys its view.
//
// A slot holds one pet at most: a creation that completes after its slot has changed since it began
// (another equip or an unequip of that place) is thrown away.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/Abilities/Effect.h"
#include "CoreLogic/Equipment/EquipmentPlace.h"
#include "CoreLogic/Equipment/IEquipmentManager.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Common/Pooling/IIdentifiableSpawnFactory.h"
#include "ScenicLogic/Common/Pooling/IdentifiableSceneBehaviourPoolTable.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::ScenicLogic::Common::Pooling {
struct PoolServices;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::ScenicLogic::Battle::Entities::Pets {
class PetController;
}

namespace TW::RH::ScenicLogic::Battle::Player {
class IEnemiesManager;
class PlayerController;
}  // namespace TW::RH::ScenicLogic::Battle::Player

namespace TW::RH::ScenicLogic::Battle::Player::Equipment {

class PetPositionController;

class PetBattleController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.Equipment.PetBattleController";
  using Factory = Common::Pooling::IIdentifiableSpawnFactory<LevelBuilder::BattleAssetItem>;
  using PoolTable = Common::Pooling::IdentifiableSceneBehaviourPoolTable<LevelBuilder::BattleAssetItem>;

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<PetBattleController>& JsonFields();

  PetBattleController();
  ~PetBattleController() override;

  // Once per battle scene, after the hero and the enemies are set up; later calls do nothing. The pets'
  // models come from `factory` (none: no pet is shown).
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Initialize(PlayerController& hero, std::shared_ptr<Factory> factory);
  // Whether the left pet, else the right one, walks by navigation; false without pets.
  [[nodiscard]] bool IsUseNavigation() const;

  [[nodiscard]] Entities::Pets::PetController* LeftPet() const;
  [[nodiscard]] Entities::Pets::PetController* RightPet() const;

  void OnDestroy() override;

 private:
  using EffectList = std::vector<std::shared_ptr<CoreLogic::BattleLogic::Abilities::Effect>>;
  static constexpr size_t kLeft = 0;
  static constexpr size_t kRight = 1;

  Engine::Tasks::Task<> CreatePets();
  // Creates the pet of `place` into its slot; false when the slot changed meanwhile.
  Engine::Tasks::Task<> CreatePetInto(CoreLogic::Equipment::EquipmentPlace place);
  Engine::Tasks::Task<Entities::Pets::PetController*> CreatePet(CoreLogic::Equipment::EquipmentPlace place);
  void ResetPositions();
  void ResetPosition(Entities::Pets::PetController* pet, Engine::Transform* anchor);
  void ApplyEffects(const EffectList& effects, Entities::Pets::PetController* only = nullptr);
  void OnItemEquipped(const CoreLogic::Equipment::EquipmentItemInfo& item,
                      CoreLogic::Equipment::EquipmentPlace place);
  void OnItemUnequipped(CoreLogic::Equipment::EquipmentPlace place);
  [[nodiscard]] static int Slot(CoreLogic::Equipment::EquipmentPlace place);
  [[nodiscard]] Engine::Transform* Anchor(size_t slot) const;

  Engine::Handle<PlayerController> playerController_;
  Engine::Handle<PetPositionController> positionController_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<CoreLogic::Equipment::IEquipmentManager> equipmentManager_;
  std::shared_ptr<const Common::Pooling::PoolServices> pools_;
  IEnemiesManager* enemiesManager_ = nullptr;
  std::shared_ptr<PoolTable> poolTable_;
  std::array<Engine::Handle<Entities::Pets::PetController>, 2> pets_;
  // Moves on at every change of a slot; a creation keeps the value it began under.
  std::array<uint64_t, 2> versions_{0, 0};
  bool isInitialize_ = false;
  Connection effectsConnection_;
  Connection equippedConnection_;
  Connection unequippedConnection_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player::Equipment
