// What the rewards need of the account level: crediting a bundle's account experience.
#pragma once

namespace TW::RH::CoreLogic::Rewards {
class RewardItems;
}

namespace TW::RH::CoreLogic::Account {

class IAccountManager {
 public:
  virtual ~IAccountManager() = default;
  virtual void ApplyReward(const Rewards::RewardItems& rewardItems) = 0;
};

}  // namespace TW::RH::CoreLogic::Account
