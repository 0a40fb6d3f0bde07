// Records of the battle pass season.
#pragma once

#include <cstdint>

#include "Common/Events/IEvent.h"
#include "CoreLogic/BattlePass/IDefaultBattlePassReward.h"

namespace TW::RH::CoreLogic::BattlePass::Events {

// A season became active.
struct BattlePassStartedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const BattlePassStartedEvent&) const = default;
};

// The active season ended.
struct BattlePassFinishedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const BattlePassFinishedEvent&) const = default;
};

// Rewards of a finished pass are stored.
struct BattlePassHasRewardsFromFinishedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const BattlePassHasRewardsFromFinishedEvent&) const = default;
};

// The season's experience grew.
struct BattlePassExperienceChangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const BattlePassExperienceChangedEvent&) const = default;
};

// A season level was reached.
struct BattlePassLevelGotEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t Level = 0;
  bool IsPremiumSeason = false;

  bool operator==(const BattlePassLevelGotEvent&) const = default;
};

// Rewards opened or one was taken.
struct BattlePassRewardsAmountChangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const BattlePassRewardsAmountChangedEvent&) const = default;
};

// A level reward was taken; the reward definition is shared.
struct BattlePassRewardReceivedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const IDefaultBattlePassReward* Reward = nullptr;
  bool IsFreeReward = false;
  bool IsPremium = false;

  bool operator==(const BattlePassRewardReceivedEvent&) const = default;
};

// The additional rewards collected in the season, this one included.
struct BattlePassAdditionalRewardReceivedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t RewardNumber = 0;

  bool operator==(const BattlePassAdditionalRewardReceivedEvent&) const = default;
};

// A season level was bought for hard currency.
struct BattlePassUpgradeLevelBuyEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t Level = 0;
  int64_t HardPrice = 0;
  bool HasPremium = false;

  bool operator==(const BattlePassUpgradeLevelBuyEvent&) const = default;
};

// The store answered a purchase of the premium pass.
struct BattlePassPurchaseProcessedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool Successful = false;

  bool operator==(const BattlePassPurchaseProcessedEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::BattlePass::Events
