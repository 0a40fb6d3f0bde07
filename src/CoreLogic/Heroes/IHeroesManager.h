// What the rewards, the starting kit and the battle session need of the heroes: granting heroes, and
// the selected hero's starting equipment and default ability.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/OrderedMap.h"

namespace TW::RH::CoreLogic::Heroes {

class IHeroesManager {
 public:
  using StartingEquipment = TW::RH::Common::OrderedMap<std::string, int32_t>;

  virtual ~IHeroesManager() = default;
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
