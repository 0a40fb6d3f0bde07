// The authored settings of one enemy view: how far knockback pushes it, its bar's look, whether it is a
// boss, heroic, splits or calls minions, and the enemies it splits into or calls. The rules-side enemy
// factory reads them as IEnemySettings.
#pragma once

#include <string>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Characters/ICharacter.h"
#include "ScenicLogic/Battle/Entities/Enemies/HealthBarType.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class EnemySettings final : public CoreLogic::Characters::IEnemySettings {
 public:
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<EnemySettings>& JsonFields();

  float knockBackMultiplier = 1.0f;
  HealthBarType healthBarType = HealthBarType::Standard;
  bool isBoss = false;
  bool isHeroic = false;
  bool isDividing = false;
  bool isCallMinions = false;
  bool isHideHpBar = false;
  // The enemies a dividing enemy splits into, and the minions a caller calls.
  std::vector<std::string> dividingResultEnemiesId;

  [[nodiscard]] float KnockBackMultiplier() const { return knockBackMultiplier; }
  [[nodiscard]] HealthBarType GetHealthBarType() const { return healthBarType; }
  [[nodiscard]] bool IsBoss() const override { return isBoss; }
  [[nodiscard]] bool IsHeroic() const { return isHeroic; }
  [[nodiscard]] bool IsDividing() const override { return isDividing; }
  [[nodiscard]] bool IsCallMinions() const override { return isCallMinions; }
  [[nodiscard]] bool IsHideHpBar() const override { return isHideHpBar; }
  [[nodiscard]] const std::vector<std::string>& DividingResultEnemiesId() const override {
    return dividingResultEnemiesId;
  }
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
