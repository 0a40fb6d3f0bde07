/*
 * Answers each normal hit on the carrier with a holy volley. The constructor connects to the
 * carrier's damage signal, and the handler passes the model's damage applier and the hit's
 * projectile info to the holy-effect controller. `Run` only stores the return action; `Finish` and
 * `Discard` both end the connection.
 */
#include "ScenicLogic/Battle/DamageEffect/HolyTouchEffect.h"

#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

HolyTouchEffect::HolyTouchEffect(const DamageEffectData& data) : DamageEffectOf(data) {
  Characters::CharacterController* carrier = CharacterController();
  if (carrier == nullptr) return;
  damageReceived_ = carrier->DamageReceived.Connect(
      [this](const CoreLogic::BattleLogic::HitInfo& hit) { OnDamageReceived(hit); });
  holyTouchHolder_ = dynamic_cast<Entities::Enemies::IHolyTouchHolder*>(carrier);
}

void HolyTouchEffect::Run(const SpawnPoint& /*spawnPoint*/, ReturnAction returnAction) {
  returnAction_ = std::move(returnAction);
}

void HolyTouchEffect::OnDamageReceived(const CoreLogic::BattleLogic::HitInfo& hit) {
  // Without the kind test, volleys could set each other off between enemies carrying this effect.
  if (hit.Kind() != CoreLogic::BattleLogic::HitType::Normal || holyTouchHolder_ == nullptr) return;
  // The holder is the carrier: gone with it.
  if (CharacterController() == nullptr) return;
  Entities::Enemies::IHolyEffectController* holy = holyTouchHolder_->HolyEffectController();
  const auto model = Model();
  if (holy == nullptr || !model) return;
  holy->InvokeHolyTouch(model->GetDamageApplier(), &hit.ProjectileInfo());
}

void HolyTouchEffect::Finish() {
  DamageEffect::Finish();
  // The handler captures `this`, so the connection must not outlast the effect.
  damageReceived_.Disconnect();
}

void HolyTouchEffect::Discard() {
  DamageEffect::Discard();
  damageReceived_.Disconnect();
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
