// The reward list of the reward pop-up and of the special packs' information: a whole bundle as tiles
// in a fixed kind order, and their entrance (every tile grows from nothing together, after a delay, on
// real time).
//
// Template fields: those of LootPanelBase, and "durationRewardAnimation" (seconds; older data names it
// "duratioRewardAnimation").
#pragma once

#include <memory>

#include "CoreLogic/Rewards/RewardItems.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/Windows/LootPanelBase.h"

namespace TW::RH::ScenicLogic::Meta::StageReward {

class StageRewardPanel final : public ScenicLogic::Windows::LootPanelBase {
 public:
  static constexpr const char* kTypeName = "StageRewardPanel";
  StageRewardPanel() = default;
  StageRewardPanel(const StageRewardPanel&) = default;
  ~StageRewardPanel() override;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<StageRewardPanel>(*this);
  }
  // Keys: ScenicLogic/Meta/StageReward/StageRewardFields.cpp
  static const Json::Fields<StageRewardPanel>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<Engine::Tween::TweenManager> tweens) { tweens_ = std::move(tweens); }

  void ShowReward(std::shared_ptr<const CoreLogic::Rewards::RewardItems> reward, bool showExperience);
  void UpdateLootViews() override;
  void PlayShowAnimation(float delay);
  // The slots the last fill used, skipped material slots included.
  [[nodiscard]] int ViewCount() const { return viewId_; }

  float durationRewardAnimation = 0.25f;

 private:
  Engine::Ui::Fresh<std::shared_ptr<const CoreLogic::Rewards::RewardItems>> reward_;
  Engine::Ui::Fresh<bool> showExperience_ = false;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
  Engine::Ui::Fresh<int> viewId_ = 0;
};

}  // namespace TW::RH::ScenicLogic::Meta::StageReward
