// `EquipmentPetController`: the worn pets as still figures beside the hero's model in the hub. Each pet
// place shows the model named after its item's `Name`, taken from a pool over the battle's asset table,
// on its anchor at the hub's scale; the view rebuilds both places whenever it is enabled and the place
// of every pet equipped or taken off while it is.
//
// A place shows one model at most: a model that finishes loading after its place has changed since it
// was asked for goes back to its pool, and a model is handed back once only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Equipment/EquipmentPlace.h"
#include "CoreLogic/Equipment/IEquipmentManager.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Common/Pooling/IdentifiableSceneBehaviourPoolTable.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::Engine {
class Log;
class Resources;
class SceneLoader;
class Transform;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::ScenicLogic::Common::Pooling {
struct PoolServices;
}

namespace TW::RH::ScenicLogic::Battle::Player::Equipment {

class PetPositionController;

class EquipmentPetController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.Equipment.EquipmentPetController";
  using PoolTable = Common::Pooling::IdentifiableSceneBehaviourPoolTable<LevelBuilder::BattleAssetItem>;

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<EquipmentPetController>& JsonFields();

  EquipmentPetController();
  ~EquipmentPetController() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The models shown now; none for an empty place or one still loading.
  [[nodiscard]] LevelBuilder::BattleAssetItem* LeftAsset() const { return shown_[0].Get(); }
  [[nodiscard]] LevelBuilder::BattleAssetItem* RightAsset() const { return shown_[1].Get(); }

 protected:
  void OnAwake() override;

 private:
  Engine::Tasks::Task<> UpdateBoth();
  Engine::Tasks::Task<> UpdatePlace(CoreLogic::Equipment::EquipmentPlace place);
  void Subscribe();
  void UnSubscribe();

  // The content path of the battle's asset table.
  std::string battleCommonResources_;
  Engine::Handle<PetPositionController> positionController_;
  std::shared_ptr<CoreLogic::Equipment::IEquipmentManager> equipmentManager_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::SceneLoader> sceneLoader_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<Engine::Log> log_;
  std::shared_ptr<Common::Pooling::PoolServices> pools_;
  std::shared_ptr<PoolTable> poolTable_;
  std::array<Engine::Handle<LevelBuilder::BattleAssetItem>, 2> shown_;
  // Moves on at every update of a place; a load keeps the value it began under.
  std::array<uint64_t, 2> versions_{0, 0};
  Connection equippedConnection_;
  Connection unequippedConnection_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player::Equipment
