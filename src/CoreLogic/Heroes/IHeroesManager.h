// What the battle characters, the rewards, the starting kit, the battle session and the scene side need
// of the heroes: the selected hero and skin, his stats, starting equipment and default ability, and
// granting heroes and skins. The heroes and skins managers implement it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/OrderedMap.h"
#include "CoreLogic/Stats/Stat.h"

namespace TW::RH::CoreLogic::Heroes {

class IHeroesManager {
 public:
  using StartingEquipment = OrderedMap<std::string, int32_t>;

  virtual ~IHeroesManager() = default;

  // The selected hero's id.
  [[nodiscard]] virtual const std::string& CurrentHero() const = 0;
  // The selected hero's selected skin id.
  [[nodiscard]] virtual std::string GetCurrentHeroSkin() const = 0;

  // The selected hero's stat passed through its level effects (0 when the hero has no such stat).
  [[nodiscard]] virtual float GetStatValue(Stats::Stat stat) const = 0;
  // The selected hero's level effects of the stat applied to `total`.
  [[nodiscard]] virtual float GetStatValue(Stats::Stat stat, float total) const = 0;
  // A hero's base health and attack with its level rows.
  [[nodiscard]] virtual float GetHeroHp(const std::string& heroId) const = 0;
  [[nodiscard]] virtual float GetHeroAttack(const std::string& heroId) const = 0;

  // Claims each hero id, in order.
  virtual void ApplyReward(const std::vector<std::string>& heroes) = 0;
  // The selected hero's starting equipment: item id -> level, in the definition's order.
  [[nodiscard]] virtual StartingEquipment GetCurrentHeroEquipments() const = 0;
  // The selected hero's default ability id; empty when he has none.
  [[nodiscard]] virtual std::string GetCurrentCharacterDefaultAbilityId() const = 0;
};

class IHeroesSkinsManager {
 public:
  virtual ~IHeroesSkinsManager() = default;
  // Claims each skin id, in order.
  virtual void ApplyReward(const std::vector<std::string>& skins) = 0;
};

}  // namespace TW::RH::CoreLogic::Heroes
