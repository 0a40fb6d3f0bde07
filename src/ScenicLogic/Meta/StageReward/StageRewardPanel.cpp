/*
 * Lists the contents of a reward as loot views and can make them grow into place. ShowReward
 * stores the reward and rebuilds the views through the display methods of LootPanelBase;
 * PlayShowAnimation then works on the views in lootViews_, so it belongs after ShowReward.
 */
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Windows/LootView.h"

namespace TW::RH::ScenicLogic::Meta::StageReward {

StageRewardPanel::~StageRewardPanel() {
  // The tweens act on elements of the loot views, so they mustn't run on after the panel is gone.
  sequence_.Kill();
}

void StageRewardPanel::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  LootPanelBase::InjectServices(provider);
  // A manager that was handed over earlier is kept.
  if (tweens_) return;
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void StageRewardPanel::ShowReward(std::shared_ptr<const CoreLogic::Rewards::RewardItems> reward,
                                  bool showExperience) {
  reward_ = std::move(reward);
  showExperience_ = showExperience;
  UpdateLootViews();
}

// Clears the panel and starts again from view 0, so a null reward leaves it empty. The order of
// the calls is the order in which the kinds of reward take their views.
void StageRewardPanel::UpdateLootViews() {
  DisableView();
  viewId_ = 0;
  if (!reward_) return;
  const CoreLogic::Rewards::RewardItems& reward = *reward_;
  if (showExperience_) DisplayExperience(reward.Experience, viewId_);
  DisplayFreeResurrection(IntRange(reward.FreeResurrection), false, viewId_);
  DisplaySoftCurrency(ToRange(reward.SoftCurrency), false, viewId_);
  DisplayHardCurrency(ToRange(reward.HardCurrency), false, viewId_);
  DisplayAmethystCurrency(ToRange(reward.AmethystCurrency), false, viewId_);
  DisplayFestivalCurrency(ToRange(reward.FestivalCurrency), false, viewId_);
  DisplayHomewardBoneCurrency(ToRange(reward.HomewardBone), false, viewId_);
  DisplayBloodEssenceCurrency(ToRange(reward.BloodEssence), false, viewId_);
  DisplayHeroProgressCurrency(ToRange(reward.HeroProgressCurrency), false, viewId_);
  DisplayEnergy(IntRange(reward.Energy), false, viewId_);
  DisplayRandomMaterials(reward.RandomMaterials, viewId_);
  DisplayMaterials(reward.Materials, viewId_);
  DisplayChestKeys(reward.ChestKeys, false, viewId_);
  DisplayRandomEquipment(reward.RandomEquipment, viewId_);
  DisplayEquipment(reward.Equipment, viewId_);
  DisplayHeroes(reward.HeroesSkins, viewId_);
  DisplayHeroes(reward.Heroes, viewId_);
}

void StageRewardPanel::PlayShowAnimation(float delay) {
  // Stops an earlier run, which would otherwise scale the same views at the same time.
  sequence_.Kill();
  if (!tweens_) return;
  Engine::Tween::Sequence sequence = tweens_->CreateSequence();
  for (ScenicLogic::Windows::LootView* view : lootViews_) {
    view->Owner().SetLocalScale(Vector3(0.0f));
    // Every view is inserted at the same delay, so they grow together, not one after another.
    sequence.Insert(delay, Engine::Ui::Scale(*tweens_, view->Owner(), 1.0f, durationRewardAnimation));
  }
  sequence.SetUpdate(Engine::Tasks::TimeKind::Real);
  sequence_ = sequence;
}

}  // namespace TW::RH::ScenicLogic::Meta::StageReward
