/*
 * Keeps two slots, each with a handle to the shown model and a version counter. Awake builds the
 * pool table; enabling connects to the equipment manager and starts an update of both slots, and a
 * later equip or unequip of a pet place starts another. An update empties its slot, finds the worn
 * item's name, awaits the model and sets it on its anchor. Updates of one slot can overlap across
 * that await, so the version decides whose model stays.
 */
#include "ScenicLogic/Battle/Player/Equipment/EquipmentPetController.h"

#include <utility>

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Player/Equipment/PetPlacement.h"
#include "ScenicLogic/Common/Pooling/PoolServices.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/LevelBuilder/BattleSpawnFactories.h"

namespace TW::RH::ScenicLogic::Battle::Player::Equipment {

using CoreLogic::Equipment::EquipmentPlace;

namespace {

// Gives the index into shown_ and versions_. The -1 for other places must be filtered out before
// UpdatePlace, which uses the result as an index unchecked; Subscribe does that for equipment
// events.
int Slot(EquipmentPlace place) {
  if (place == EquipmentPlace::PetLeft) return 0;
  if (place == EquipmentPlace::PetRight) return 1;
  return -1;
}

}  // namespace

EquipmentPetController::EquipmentPetController() = default;
EquipmentPetController::~EquipmentPetController() = default;

void EquipmentPetController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  equipmentManager_ = provider.GetService<CoreLogic::Equipment::IEquipmentManager>();
  resources_ = provider.GetService<Engine::Resources>();
  sceneLoader_ = provider.GetService<Engine::SceneLoader>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  log_ = provider.GetService<Engine::Log>();
  pools_ = provider.GetService<Common::Pooling::PoolServices>();
}

void EquipmentPetController::OnAwake() {
  // An early return leaves poolTable_ null, and UpdatePlace then only clears its slot.
  if (!resources_ || !sceneLoader_ || !pools_ || battleCommonResources_.empty()) return;
  auto table = resources_->Load<GameResources::BattleCommonResources>(battleCommonResources_);
  if (!table) return;
  auto factory =
      std::make_shared<LevelBuilder::BattleAssetItemsSpawnFactory<>>(LevelBuilder::BattleSpawnServices{
          std::make_shared<GameResources::BattleCommonResources>(std::move(*table)), sceneLoader_.get(),
          scheduler_.get(), log_.get()});
  poolTable_ = std::make_shared<PoolTable>(GetWorld(), std::move(factory), std::string("HubPets"), *pools_,
                                           DestroyCancellationToken(), -1);
}

void EquipmentPetController::OnEnable() {
  Subscribe();
  // Changes made while the view was disabled were not heard, so both slots are read afresh.
  Engine::Tasks::Forget(UpdateBoth());
}

void EquipmentPetController::OnDisable() {
  // Only the connections are dropped. Shown models stay in their slots until the next update, and
  // a load already under way can still place its model.
  UnSubscribe();
}

void EquipmentPetController::OnDestroy() {
  UnSubscribe();
}

void EquipmentPetController::Subscribe() {
  if (!equipmentManager_) return;
  const auto onPlace = [this](EquipmentPlace place) {
    if (Slot(place) >= 0) Engine::Tasks::Forget(UpdatePlace(place));
  };
  equippedConnection_ = equipmentManager_->ItemEquipped.Connect(
      [onPlace](const CoreLogic::Equipment::EquipmentItemInfo&, EquipmentPlace place) { onPlace(place); });
  unequippedConnection_ = equipmentManager_->ItemUnequipped.Connect(
      [onPlace](const auto&, EquipmentPlace place) { onPlace(place); });
}

void EquipmentPetController::UnSubscribe() {
  equippedConnection_.Disconnect();
  unequippedConnection_.Disconnect();
}

Engine::Tasks::Task<> EquipmentPetController::UpdateBoth() {
  // Taken before the first await, because the controller may be destroyed while the left pet
  // loads; the right one starts only after the left has finished.
  const Engine::Handle<EquipmentPetController> alive(*this);
  co_await UpdatePlace(EquipmentPlace::PetLeft);
  if (alive) co_await UpdatePlace(EquipmentPlace::PetRight);
}

Engine::Tasks::Task<> EquipmentPetController::UpdatePlace(EquipmentPlace place) {
  const auto slot = static_cast<size_t>(Slot(place));
  // Raised before any early return, so taking a pet off also outdates a load still running. For
  // example, a load begins under version 1, a swap raises the counter to 2, and the first load
  // then finds 1 != 2 and returns its model.
  const uint64_t version = ++versions_[slot];
  // Taken out of the place first, so it goes back once whatever comes after.
  if (LevelBuilder::BattleAssetItem* old = std::exchange(shown_[slot], nullptr).Get()) old->ReturnToPool();
  if (!equipmentManager_ || !poolTable_) co_return;
  std::string name;
  for (const auto& [worn, item] : equipmentManager_->GetEquipedItems())
    if (worn == place && item.Data) name = item.Data->Name();
  if (name.empty()) co_return;
  // After the await this handle has to be tested before versions_ is read, since versions_ is gone
  // with the controller.
  const Engine::Handle<EquipmentPetController> alive(*this);
  // The local copy keeps the table alive through the await even if the controller is destroyed
  // meanwhile.
  const auto table = poolTable_;
  auto asset = co_await table->GetItemAsync(name, {Vector3(0.0f), nullptr});
  if (!asset) co_return;
  // The place changed while the model loaded (or the view is gone): it is not this place's any more.
  if (!alive || version != versions_[slot]) {
    asset->ReturnToPool();
    co_return;
  }
  const PetPositionController* anchors = positionController_.Get();
  Engine::Transform* anchor =
      anchors == nullptr ? nullptr : (slot == 1 ? anchors->RightParent() : anchors->LeftParent());
  Engine::Transform& root = asset->GetTransform();
  // The pose is reset after parenting because a pooled model may still carry the one from its last
  // use.
  root.SetParent(anchor, false);
  root.SetLocalPosition(Vector3(0.0f));
  root.SetLocalRotation(TW::RH::Common::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  if (auto* scale = asset->GetComponentInChildren<PetScaleController>(true)) scale->UpdateScale(true);
  shown_[slot] = asset.get();
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Equipment
