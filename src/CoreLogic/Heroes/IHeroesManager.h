// What the battle characters read of the selected hero. The heroes manager implements it.
#pragma once

#include <string>

#include "CoreLogic/Stats/Stat.h"

namespace TW::RH::CoreLogic::Heroes {

class IHeroesManager {
 public:
  virtual ~IHeroesManager() = default;

  // The selected hero's id.
  [[nodiscard]] virtual const std::string& CurrentHero() const = 0;
  // The selected hero's stat passed through its level effects (0 when the hero has no such stat).
  [[nodiscard]] virtual float GetStatValue(Stats::Stat stat) const = 0;
  // The selected hero's level effects of the stat applied to `total`.
  [[nodiscard]] virtual float GetStatValue(Stats::Stat stat, float total) const = 0;
  // A hero's base health and attack with its level rows.
  [[nodiscard]] virtual float GetHeroHp(const std::string& heroId) const = 0;
  [[nodiscard]] virtual float GetHeroAttack(const std::string& heroId) const = 0;
};

}  // namespace TW::RH::CoreLogic::Heroes
