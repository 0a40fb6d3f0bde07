// The holy touch on an enemy: every plain hit it takes (not a critical one, a headshot, an effect's tick,
// a collision or the holy projectiles themselves) makes it fire its holy-touch volley around the hit's
// direction, dealing the effect's damage to its fellows. No cool-down; an enemy without a holy-effect
// controller never fires.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/ActiveEffects/StrikeEffects.h"
#include "CoreLogic/BattleLogic/HitInfo.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class IHolyTouchHolder;
}

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

class HolyTouchEffect final : public DamageEffectOf<CoreLogic::BattleLogic::ActiveEffects::HolyTouch> {
 public:
  static constexpr std::string_view kVisual = "HolyTouch";

  HolyTouchEffect() = default;
  explicit HolyTouchEffect(const DamageEffectData& data);

  [[nodiscard]] std::string_view VisualEffectName() const override { return kVisual; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::HolyTouch; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<HolyTouchEffect>(data);
  }
  void Run(const SpawnPoint& spawnPoint, ReturnAction returnAction) override;
  void Update() override {}
  void Finish() override;
  void Discard() override;
  void OnDamageReceived(const CoreLogic::BattleLogic::HitInfo& hit);

 private:
  Entities::Enemies::IHolyTouchHolder* holyTouchHolder_ = nullptr;
  Connection damageReceived_;
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
