/*
 * Rebuilds the hero's weapon for a given type: finds that type's entries in several lists,
 * replaces the copies on the mount points, then hands the result to the animation, view and
 * shooting components and selects the weapon's abilities. The battle controller drives this, with
 * a first rebuild in Start and another on each item change. currentPoints_ carries over from one
 * rebuild to the next, so the old copies can be found and removed.
 */
#include "ScenicLogic/Battle/Player/Equipment/EquipmentWeaponController.h"

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/AbilityHolder.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/Player/PlayerAnimationController.h"
#include "ScenicLogic/Battle/Player/Shooting/PlayerShootingController.h"
#include "ScenicLogic/Battle/Player/WeaponViewController.h"

namespace TW::RH::ScenicLogic::Battle::Player::Equipment {

using CoreLogic::Equipment::WeaponType;

namespace {

// The first match wins when a type is listed twice. The result points into the vector, so it holds
// only while that vector is unchanged; this matters for currentPoints_, which is kept between
// rebuilds.
template <class Entry>
const Entry* FindFor(const std::vector<Entry>& entries, WeaponType type) {
  for (const Entry& entry : entries)
    if (entry.weaponType == type) return &entry;
  return nullptr;
}

}  // namespace

// Makes one copy for each live point, so two live points get two copies; without a template the
// points stay as they are.
void WeaponPoints::CreateWeapon(Engine::SceneLoader& loader, const Engine::Template* weaponTemplate) const {
  if (weaponTemplate == nullptr) return;
  for (const auto& handle : points) {
    Engine::Transform* point = handle.Get();
    if (point == nullptr) continue;
    Engine::GameObject& copy = loader.Instantiate(*weaponTemplate);
    copy.GetTransform().SetParent(point, worldPositionStays);
    // Resetting the local pose puts the copy on the point's origin whichever way
    // worldPositionStays is set.
    copy.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy.GetTransform().SetLocalRotation({1.0f, 0.0f, 0.0f, 0.0f});
  }
}

void WeaponPoints::RemoveWeapon() const {
  for (const auto& handle : points) {
    Engine::Transform* point = handle.Get();
    if (point == nullptr) continue;
    // Destroys every child of the point, not just copies from CreateWeapon, so nothing permanent
    // may be parented there.
    for (const auto& child : point->Children()) child->Destroy();
  }
}

void WeaponPoints::SetActivePoints(bool value) const {
  for (const auto& handle : points)
    if (Engine::Transform* point = handle.Get()) point->GetGameObject().SetActive(value);
}

// Null covers three cases: an index past the end, a point that is gone, and a point with no
// controller beneath it.
WeaponController* WeaponPoints::GetWeaponController(size_t index) const {
  if (index >= points.size()) return nullptr;
  Engine::Transform* point = points[index].Get();
  return point ? point->GetComponentInChildren<WeaponController>(true) : nullptr;
}

bool EquipmentWeaponController::HasWeaponSetting(WeaponType type) const {
  return FindFor(weaponSettings_, type) != nullptr;
}

void BattleEquipmentWeaponController::AfterJsonRead() const {
  // Knife is required even when no group lists it, because UpdateEquippedWeapon falls back to it.
  // A missing setting thus fails while the data is read, not when the weapon is equipped.
  std::vector<WeaponType> needed{WeaponType::Knife};
  for (const auto& group : Weapons()) needed.push_back(group.weaponType);
  for (const WeaponType type : needed)
    if (!HasWeaponSetting(type))
      throw Json::JsonReadError(fmt::format("the hero's weapon view has no weapon setting for {}",
                                            TW::RH::Common::EnumToString(type)));
}

void EquipmentWeaponController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  equipmentManager_ = provider.GetService<CoreLogic::Equipment::IEquipmentManager>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  sceneLoader_ = provider.GetService<Engine::SceneLoader>();
  animationSets_ = provider.GetService<Engine::Animation::AnimationSetLibrary>();
  shootingAssets_ = provider.GetService<Battle::Shooting::ShootingAssets>();
}

void BattleEquipmentWeaponController::OnAwake() {
  Subscribe();
}

void BattleEquipmentWeaponController::Start() {
  // ItemChanged reports only later changes, so the weapon already worn at the start needs this
  // first rebuild.
  UpdateEquippedWeapon();
}

void BattleEquipmentWeaponController::OnDestroy() {
  UnSubscribe();
}

void BattleEquipmentWeaponController::Subscribe() {
  if (auto* equipment = EquipmentManager())
    itemChanged_ = equipment->ItemChanged().Connect([this] { UpdateEquippedWeapon(); });
}

void BattleEquipmentWeaponController::UnSubscribe() {
  itemChanged_.Disconnect();
}

void BattleEquipmentWeaponController::UpdateEquippedWeapon() {
  const auto* equipment = EquipmentManager();
  // Knife stands in both for a missing equipment manager and for an equipped type of None.
  const WeaponType type = equipment != nullptr ? equipment->GetWeaponType() : WeaponType::Knife;
  EquipWeapon(type == WeaponType::None ? WeaponType::Knife : type);
}

WeaponController* EquipmentWeaponController::CurrentWeaponController() const {
  return currentWeaponController_.Get();
}

// Weapon copies are made anew on every rebuild; a type without mount points shows no weapon, one
// without an animation set keeps the hero's current set.
void EquipmentWeaponController::EquipWeapon(WeaponType type) {
  // Must come before currentPoints_ is replaced, or the old type's copies could no longer be
  // reached. Equipping the same type again also goes through removal and creation.
  if (currentPoints_ != nullptr) currentPoints_->RemoveWeapon();
  const WeaponTemplates* weaponTemplate = FindFor(templates_, type);
  currentPoints_ = FindFor(weapons_, type);
  currentWeaponController_ = nullptr;
  if (currentPoints_ != nullptr) {
    if (sceneLoader_ && weaponTemplate != nullptr)
      currentPoints_->CreateWeapon(*sceneLoader_, sceneLoader_->LoadTemplate(weaponTemplate->weaponTemplate));
    // Only the first mount point supplies the current controller, even when several points
    // received copies.
    currentWeaponController_ = currentPoints_->GetWeaponController(0);
  }
  if (const WeaponAnimator* animator = FindFor(animators_, type); animator != nullptr && animationSets_)
    if (auto* animation = animationController_.Get())
      if (auto set = animationSets_->Load(animator->animatorController))
        animation->Initialize(std::move(set));
  // Runs without a weapon too: a null controller and an empty list replace the previous ones, so
  // the view does not hold on to destroyed copies.
  if (auto* view = weaponViewController_.Get())
    view->Initialize(currentWeaponController_.Get(), currentPoints_
                                                         ? currentPoints_->points
                                                         : std::vector<Engine::Handle<Engine::Transform>>{});
  auto* shooting = shooting_.Get();
  if (shooting == nullptr) return;
  const WeaponSetting* setting = FindFor(weaponSettings_, type);
  weaponSetting_ = setting && shootingAssets_ ? shootingAssets_->LoadWeapon(setting->weapon) : nullptr;
  // The type is passed on even when no setting was loaded; the projectile is then null.
  shooting->SetWeapon(type, weaponSetting_ ? weaponSetting_->projectile.asset : nullptr);
  if (!weaponSetting_ || !battleManager_) return;
  // insert reports true only for an ability not yet in the set. Going from weapon A to B and back
  // to A therefore selects A's effects once, not twice.
  for (const auto& ability : weaponSetting_->ActiveEffects())
    if (selectedAbilities_.insert(ability).second)
      battleManager_->SelectAbility(ability, CoreLogic::BattleLogic::AbilityHolder::Equipment);
}

std::vector<std::string> BattleEquipmentWeaponController::GetPoolItems() const {
  std::vector<std::string> names;
  const Battle::Shooting::Projectile* projectile = CurrentWeapon() ? CurrentWeapon()->Projectile() : nullptr;
  if (projectile == nullptr) return names;
  // Each round adds the same three names, so two rounds would give asset, despawn, environment,
  // asset, despawn, environment. The repeats are deliberate entries and must not be merged as
  // duplicates.
  for (int i = 0; i < kPoolItemRepeats; ++i) {
    names.push_back(projectile->Asset);
    names.push_back(projectile->DespawnEffect);
    names.push_back(projectile->EnvironmentEffect);
  }
  return names;
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Equipment
