// The kinds of tasks and what advances each. The values are stored in the definitions.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::Tasks {

enum class TaskType : int32_t {
  Undefined = 0,
  OpenGame = 1,
  OpenChest = 2,
  BuyInStore = 3,
  SpendHard = 4,
  GetEnergy = 5,
  GetSoftByAds = 6,
  StartBattle = 7,
  UpgradeItem = 8,
  DeconstructItem = 9,
  MergeItem = 10,
  TakeTimeReward = 11,
  UpgradeHero = 12,
  StartHeroicBattle = 13,
  DailyRewards = 14,
  KillMonster = 15,
  KillBoss = 16,
};

}  // namespace TW::RH::CoreLogic::Tasks

namespace TW::RH::CoreLogic::DailyQuests {
using Tasks::TaskType;
}  // namespace TW::RH::CoreLogic::DailyQuests
