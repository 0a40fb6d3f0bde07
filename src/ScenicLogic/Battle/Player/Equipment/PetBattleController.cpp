/*
 * Keeps two pet slots in step with the worn items while the pets' models load asynchronously.
 * Initialize gathers services and scene objects, starts the first creation, then subscribes to
 * effects and item changes. Both the first creation and a later equip go through CreatePetInto,
 * which awaits CreatePet and stores the result only if the slot's version has not moved. The
 * arrays pets_ and versions_ are the shared state, both indexed by Slot. ResetPositions runs after
 * a creation and starts and places whatever pets the slots then hold.
 */
#include "ScenicLogic/Battle/Player/Equipment/PetBattleController.h"

#include <utility>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Pets/PetController.h"
#include "ScenicLogic/Battle/Player/Equipment/PetPlacement.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Common/Pooling/PoolServices.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::Player::Equipment {

using CoreLogic::Equipment::EquipmentPlace;
using Entities::Pets::PetController;

PetBattleController::PetBattleController() = default;
PetBattleController::~PetBattleController() = default;

void PetBattleController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  equipmentManager_ = provider.GetService<CoreLogic::Equipment::IEquipmentManager>();
  pools_ = provider.GetService<Common::Pooling::PoolServices>();
}

void PetBattleController::Initialize(PlayerController& hero, std::shared_ptr<Factory> factory) {
  if (isInitialize_) return;
  // Set before any other work, so that a repeated call can neither create pets again nor replace
  // the event connections.
  isInitialize_ = true;
  // The fields filled by InjectServices are read from the next line on, so injection has to come
  // first.
  Injection::ScenicInjector::Inject(*this);
  const auto& pools = pools_;
  // Without a factory or pool services poolTable_ stays empty, and CreatePet then gives no pet.
  if (factory && pools)
    poolTable_ = std::make_shared<PoolTable>(GetWorld(), std::move(factory), std::string("Pets"), *pools,
                                             DestroyCancellationToken(), -1);
  playerController_ = hero;
  positionController_ = hero.GetComponentInChildren<PetPositionController>(true);
  enemiesManager_ = GetWorld().FindObjectOfType<IEnemiesManager>(true);
  // The hero, the anchors and the enemies manager are set above because the creation reads them.
  // The task is not awaited, so events may arrive while models still load.
  Engine::Tasks::Forget(CreatePets());
  CoreLogic::BattleLogic::PetsSystem* pets = battleManager_ ? battleManager_->PetsSystem() : nullptr;
  if (pets != nullptr)
    effectsConnection_ =
        pets->AddEffectsEvent.Connect([this](const EffectList& effects) { ApplyEffects(effects); });
  if (equipmentManager_) {
    equippedConnection_ = equipmentManager_->ItemEquipped.Connect(
        [this](const CoreLogic::Equipment::EquipmentItemInfo& item, EquipmentPlace place) {
          OnItemEquipped(item, place);
        });
    unequippedConnection_ = equipmentManager_->ItemUnequipped.Connect(
        [this](const auto&, EquipmentPlace place) { OnItemUnequipped(place); });
  }
}

Engine::Tasks::Task<> PetBattleController::CreatePets() {
  co_await CreatePetInto(EquipmentPlace::PetLeft);
  co_await CreatePetInto(EquipmentPlace::PetRight);
  ResetPositions();
}

// `place` must be a pet place: Slot gives -1 for others, which would index far outside the arrays.
Engine::Tasks::Task<> PetBattleController::CreatePetInto(EquipmentPlace place) {
  const auto slot = static_cast<size_t>(Slot(place));
  // Example: a load begins under version 0 and an unequip meanwhile makes it 1; the finished pet
  // no longer matches and is destroyed below. An occupied slot also keeps its pet, so a
  // replacement needs the old one unequipped first.
  const uint64_t version = versions_[slot];
  PetController* pet = co_await CreatePet(place);
  if (pet == nullptr) co_return;
  // The slot changed while the model loaded: this pet is no longer the place's.
  if (IsDestroyed() || version != versions_[slot] || pets_[slot]) {
    pet->GetGameObject().Destroy();
    co_return;
  }
  // Stored before the effects are applied, since ApplyEffects reaches only pets found in the
  // slots.
  pets_[slot] = pet;
  // The pets' effects reach every pet once it exists, however late it comes.
  if (battleManager_ && battleManager_->PetsSystem())
    ApplyEffects(battleManager_->PetsSystem()->GetAllEffects(), pet);
}

Engine::Tasks::Task<PetController*> PetBattleController::CreatePet(EquipmentPlace place) {
  if (Slot(place) < 0 || !equipmentManager_ || !poolTable_ || !battleManager_) co_return nullptr;
  std::shared_ptr<const CoreLogic::Equipment::EquipmentData> data;
  for (const auto& [worn, item] : equipmentManager_->GetEquipedItems())
    if (worn == place) data = item.Data;
  if (!data) co_return nullptr;
  // The local copy keeps the table alive while the coroutine is suspended.
  const auto table = poolTable_;
  auto asset = co_await table->GetItemAsync(data->Name(), {Vector3(0.0f), nullptr});
  if (!asset || IsDestroyed()) co_return nullptr;
  // False selects the battle scale instead of the hub's.
  if (auto* scale = asset->GetComponentInChildren<PetScaleController>(true)) scale->UpdateScale(false);
  auto* pet = asset->GetComponentInChildren<PetController>(true);
  CoreLogic::BattleLogic::PetsSystem* pets = battleManager_->PetsSystem();
  // A model that cannot be bound to a rules-side pet is destroyed here, as nobody else would hold
  // it.
  if (pet == nullptr || pets == nullptr) {
    asset->GetGameObject().Destroy();
    co_return nullptr;
  }
  pet->Init(pets->GetPet(place));
  pet->Inject(Anchor(static_cast<size_t>(Slot(place))), playerController_.Get(), enemiesManager_,
              battleManager_->Random());
  co_return pet;
}

void PetBattleController::ResetPositions() {
  ResetPosition(pets_[kLeft].Get(), Anchor(kLeft));
  ResetPosition(pets_[kRight].Get(), Anchor(kRight));
}

void PetBattleController::ResetPosition(PetController* pet, Engine::Transform* anchor) {
  if (pet == nullptr) return;
  // Patterns start even when the anchor is missing; only the placement is skipped then.
  pet->StartPatterns();
  if (anchor == nullptr) return;
  const Vector3 at = anchor->Position();
  Engine::Transform& root = pet->GetTransform();
  // Only x and z come from the anchor; height is forced to 0.
  root.SetPosition({at.x, 0.0f, at.z});
  root.SetRotation(anchor->Rotation());
}

void PetBattleController::ApplyEffects(const EffectList& effects, PetController* only) {
  for (const auto& effect : effects) {
    if (!effect) continue;
    for (const auto& slot : pets_) {
      PetController* pet = slot.Get();
      // With `only` set, a late pet catches up without the other pet receiving the same effects
      // twice.
      if (pet != nullptr && (only == nullptr || pet == only)) effect->ApplyTo(*pet);
    }
  }
}

void PetBattleController::OnItemEquipped(const CoreLogic::Equipment::EquipmentItemInfo&,
                                         EquipmentPlace place) {
  // The lambda captures nothing and takes all it needs as parameters, which live in the
  // coroutine's frame after this method returns.
  auto equip = [](PetBattleController& self, EquipmentPlace worn,
                  Engine::Handle<PetBattleController> alive) -> Engine::Tasks::Task<> {
    if (Slot(worn) >= 0) {
      ++self.versions_[static_cast<size_t>(Slot(worn))];
      co_await self.CreatePetInto(worn);
    }
    // The controller may be gone after the wait, so the handle is checked before `self` is used.
    // Items of other places skip the creation but still reset both pets.
    if (alive) self.ResetPositions();
  };
  Engine::Tasks::Forget(equip(*this, place, Engine::Handle<PetBattleController>(*this)));
}

void PetBattleController::OnItemUnequipped(EquipmentPlace place) {
  const int slot = Slot(place);
  if (slot < 0) return;
  // Raised even when the slot is empty, which is what discards a pet still loading.
  ++versions_[static_cast<size_t>(slot)];
  if (PetController* pet = pets_[static_cast<size_t>(slot)].Get()) pet->GetGameObject().Destroy();
  pets_[static_cast<size_t>(slot)] = nullptr;
}

bool PetBattleController::IsUseNavigation() const {
  // The left pet alone decides when present: if it does not navigate and the right one does, the
  // answer is false.
  if (const PetController* left = LeftPet()) return left->IsUseNavigation();
  if (const PetController* right = RightPet()) return right->IsUseNavigation();
  return false;
}

PetController* PetBattleController::LeftPet() const {
  return pets_[kLeft].Get();
}

PetController* PetBattleController::RightPet() const {
  return pets_[kRight].Get();
}

int PetBattleController::Slot(EquipmentPlace place) {
  if (place == EquipmentPlace::PetLeft) return static_cast<int>(kLeft);
  if (place == EquipmentPlace::PetRight) return static_cast<int>(kRight);
  return -1;
}

Engine::Transform* PetBattleController::Anchor(size_t slot) const {
  const PetPositionController* anchors = positionController_.Get();
  if (anchors == nullptr) return nullptr;
  return slot == kRight ? anchors->RightParent() : anchors->LeftParent();
}

void PetBattleController::OnDestroy() {
  // The handlers capture `this`, so none may stay connected past destruction.
  effectsConnection_.Disconnect();
  equippedConnection_.Disconnect();
  unequippedConnection_.Disconnect();
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Equipment
