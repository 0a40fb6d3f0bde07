// The reward of one battle-pass level on the free or the premium track.
#pragma once

#include <cstdint>
#include <string>

namespace TW::RH::CoreLogic::BattlePass {

class IDefaultBattlePassReward {
 public:
  virtual ~IDefaultBattlePassReward() = default;

  // The level at which the reward opens (0: open from the season's start).
  [[nodiscard]] virtual int32_t Index() const = 0;
  [[nodiscard]] virtual std::string Icon() const = 0;
  [[nodiscard]] virtual std::string NameLocalizationKey() const = 0;
  [[nodiscard]] virtual std::string DescriptionLocalizationKey() const = 0;
};

}  // namespace TW::RH::CoreLogic::BattlePass
