/*
 * Ties a view to its rules-side model and turns the model's events into view reactions. Init
 * stores the model, raises Initialized and calls Subscribe; the connections made there route death
 * and damage to the view's own signals, and effects to the controller that OnAwake found. Health
 * changes go the other way, through the model's health characteristic. The projectile and health
 * queries answer null or 0 while no model is bound.
 */
#include "ScenicLogic/Battle/Characters/CharacterController.h"

#include "CoreLogic/BattleLogic/Projectiles.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characteristics/WeaponInfo.h"
#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Battle::Characters {

using CoreLogic::BattleLogic::HitTypeUtils;
using CoreLogic::Equipment::WeaponType;

WeaponType WeaponTypeOf(const CoreLogic::BattleLogic::HitInfo& hitInfo) {
  const CoreLogic::BattleLogic::IProjectile* projectile = hitInfo.ProjectileInfo().Projectile;
  // Either link may be missing: a hit without a projectile, or a projectile that carries no weapon
  // info.
  if (projectile == nullptr || !projectile->WeaponInfo()) return WeaponType::None;
  return projectile->WeaponInfo()->WeaponType;
}

void CharacterController::OnAwake() {
  effectController_ = GetComponentInChildren<IDamageEffectController>(true);
}

void CharacterController::Init(std::shared_ptr<CoreLogic::Characters::ICharacter> model) {
  if (!model) throw std::invalid_argument("a character view is bound to a model");
  // Cancelled before Initialized is raised, so a wait that a listener starts for the new life is
  // not ended with the old ones.
  if (CharacterFxController* fx = characterFxController_.Get()) fx->CancelPendingEffects();
  model_ = std::move(model);
  Initialized.Emit();
  Subscribe();
}

void CharacterController::Subscribe() {
  // Init has already stored the model and raised Initialized when this throws, so a model's health
  // characteristic must exist before it is bound.
  if (!model_ || !model_->BaseHealthCharacteristic())
    throw std::logic_error("a character view subscribes to a bound model with a health characteristic");
  auto& health = *model_->BaseHealthCharacteristic();
  diedConnection_ =
      health.Died().Connect([this](HitType type, const HitInfo& hitInfo) { OnDied(type, hitInfo); });
  damageConnection_ = health.DamageReceived().Connect(
      [this](float count, float realCount, HitType type, const HitInfo& hitInfo) {
        OnDamageReceived(count, realCount, type, hitInfo);
      });
  effectAddedConnection_ =
      model_->EffectAdded().Connect([this](const auto& effect) { OnEffectAdded(effect); });
  // An update takes the same path as an addition, so AddEffect can receive an effect it was
  // already given.
  effectUpdatedConnection_ =
      model_->EffectUpdated().Connect([this](const auto& effect) { OnEffectAdded(effect); });
  effectResettingConnection_ = model_->EffectResetting().Connect([this] { OnEffectsRemoving(); });
}

void CharacterController::Unsubscribe() {
  if (!model_) return;
  effectAddedConnection_.Disconnect();
  effectUpdatedConnection_.Disconnect();
  effectResettingConnection_.Disconnect();
  if (!model_->BaseHealthCharacteristic()) return;
  diedConnection_.Disconnect();
  damageConnection_.Disconnect();
}

void CharacterController::OnDied(HitType /*type*/, const HitInfo& /*hitInfo*/) {
  Died.Emit();
}

void CharacterController::OnDamageReceived(float /*count*/, float /*realCount*/, HitType type,
                                           const HitInfo& hitInfo) {
  CharacterFxController* fx = characterFxController_.Get();
  // Periodical damage skips the hit effect, yet DamageReceived below is still raised for it. The
  // component is optional; a view without one only forwards the hit.
  if (!HitTypeUtils::IsPeriodicalDamage(type) && fx != nullptr) fx->OnDamageReceived(WeaponTypeOf(hitInfo));
  DamageReceived.Emit(hitInfo);
}

void CharacterController::OnEffectAdded(
    const std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::ActiveEffect>& effect) {
  if (!effectController_ || !effect) return;
  effectController_->AddEffect(DamageEffectData{effect, this});
}

// Reached only through the connection made in Subscribe, so model_ is set here and needs no check.
void CharacterController::OnEffectsRemoving() {
  if (effectController_) effectController_->RemoveAllEffects();
  // A snapshot: completing an effect removes it from the model's table.
  for (const auto& effect : model_->AppliedActiveEffects()) effect->Complete();
}

std::shared_ptr<CoreLogic::BattleLogic::SimpleProjectile> CharacterController::GetProjectile() {
  return model_ ? model_->GetProjectile() : nullptr;
}

float CharacterController::GetHealth() const {
  return model_ ? model_->Health() : 0.0f;
}

void CharacterController::SetFullHealth() {
  if (!model_ || !model_->BaseHealthCharacteristic()) return;
  auto& health = *model_->BaseHealthCharacteristic();
  health.SetHealth(health.MaxHealth());
}

void CharacterController::Kill() {
  if (!model_ || !model_->BaseHealthCharacteristic()) return;
  model_->BaseHealthCharacteristic()->SetHealth(0.0f);
}

// A view destroyed before Init has no model, and Unsubscribe then returns at once.
void CharacterController::OnDestroy() {
  Unsubscribe();
}

}  // namespace TW::RH::ScenicLogic::Battle::Characters
