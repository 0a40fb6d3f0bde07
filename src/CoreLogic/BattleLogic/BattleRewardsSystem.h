// The extra level-up offer a rewarded advertisement buys: offered at most once per run of the game
// (never in the tutorial's first session), and while it is being chosen it lets the level-up system
// draw an offer even with no level-up left.
#pragma once

#include <memory>

#include "CoreLogic/BattleLogic/AbilityHolder.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Tutorial/ITutorialManager.h"

namespace TW::RH::CoreLogic::BattleLogic {

class BattleRewardsSystem {
 public:
  // Either may be null: without the configuration no advertisement is offered; without the tutorial no
  // level-up choice is dictated. A re-roll is withheld only while the tutorial still dictates the level-up
  // cards: its saved first session never ends, so withholding it for the whole of that session would
  // withhold it for good.
  BattleRewardsSystem(std::shared_ptr<const Configurations::MainConfig> config,
                      std::shared_ptr<Tutorial::ITutorialManager> tutorial)
      : config_(std::move(config)), tutorial_(std::move(tutorial)) {}

  [[nodiscard]] bool IsRewardedAbilityAvailable() const { return isRewardedAbilityAvailable_; }
  [[nodiscard]] bool CanOfferAbilityForAds() const {
    return config_ && config_->AdditionalAds &&
           !(tutorial_ && tutorial_->WillDictate(AbilityHolder::LevelUp)) && !offeredOnce_;
  }
  void OnRewardedOfferedOnce() { offeredOnce_ = true; }
  void OnRewardedAbilityAccepted() { isRewardedAbilityAvailable_ = true; }
  void OnRewardedAbilityOfferEnded() { isRewardedAbilityAvailable_ = false; }

 private:
  std::shared_ptr<const Configurations::MainConfig> config_;
  std::shared_ptr<Tutorial::ITutorialManager> tutorial_;
  bool offeredOnce_ = false;
  bool isRewardedAbilityAvailable_ = false;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
