/*
 * Redraws an offer's reward list from scratch: ShowReward stores the bundle, and UpdateLootViews
 * clears the panel and passes one running view index through the base class's display calls, so
 * items, currencies, hero skins and heroes share a single sequence of entries.
 */
#include "ScenicLogic/Meta/ShopScreen/OfferRewardPanel.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

void OfferRewardPanel::ShowReward(std::shared_ptr<const CoreLogic::Rewards::RewardItems> reward) {
  reward_ = std::move(reward);
  UpdateLootViews();
}

void OfferRewardPanel::UpdateLootViews() {
  DisableView();
  _lootItemData = nullptr;
  // The return comes after the clearing, so a null bundle leaves an empty panel, not the previous
  // offer's entries.
  if (!reward_) return;
  int viewId = 0;
  DisplayItemsAndCurrencies(viewId);
  DisplayHeroes(reward_->HeroesSkins, viewId);
  DisplayHeroes(reward_->Heroes, viewId);
  UpdateSeparator();
}

// Checks the bundle itself because a derived class can call it without going through
// UpdateLootViews. The call order here is the order on screen.
void OfferRewardPanel::DisplayItemsAndCurrencies(int& viewId) {
  if (!reward_) return;
  const CoreLogic::Rewards::RewardItems& reward = *reward_;
  DisplayRandomEquipment(reward.RandomEquipment, viewId);
  DisplayEquipment(reward.Equipment, viewId);
  DisplayChestKeys(reward.ChestKeys, true, viewId);
  DisplayMaterials(reward.Materials, viewId);
  DisplayRandomMaterials(reward.RandomMaterials, viewId);
  DisplayHardCurrency(ToRange(reward.HardCurrency), true, viewId);
  DisplaySoftCurrency(ToRange(reward.SoftCurrency), true, viewId);
  DisplayAmethystCurrency(ToRange(reward.AmethystCurrency), true, viewId);
  DisplayFestivalCurrency(ToRange(reward.FestivalCurrency), true, viewId);
  DisplayRecurringEventCurrency(ToRange(reward.RecurringEventCurrency), true, viewId);
  DisplayHomewardBoneCurrency(ToRange(reward.HomewardBone), true, viewId);
  DisplayBloodEssenceCurrency(ToRange(reward.BloodEssence), true, viewId);
  DisplayHeroProgressCurrency(ToRange(reward.HeroProgressCurrency), true, viewId);
  DisplayFreeResurrection(ToRange(reward.FreeResurrection), true, viewId);
  DisplayEnergy(ToRange(reward.Energy), true, viewId);
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
