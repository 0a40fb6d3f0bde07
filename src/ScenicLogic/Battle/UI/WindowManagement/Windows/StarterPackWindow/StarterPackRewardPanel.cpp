#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/StarterPackRewardPanel.h"

#include <nlohmann/json.hpp>

#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Windows/LootView.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow {

void StarterPackRewardPanel::Read(const nlohmann::json& fields) {
  LootPanelBase::Read(fields);
  ScenicLogic::Common::UI::ReadPaths(fields, "cachedLootViews", cachedLootViews);
}

void StarterPackRewardPanel::Initialize(std::shared_ptr<GameResources::AtlasSpritesResource> resources) {
  LootPanelBase::Initialize(std::move(resources));
  if (slotsTaken_) return;
  slotsTaken_ = true;
  for (const std::string& path : cachedLootViews)
    if (auto* view = ScenicLogic::Common::UI::WidgetAt<ScenicLogic::Windows::LootView>(Owner(), path))
      lootViews_.push_back(view);
}

void StarterPackRewardPanel::ShowReward(std::shared_ptr<const CoreLogic::Rewards::RewardItems> reward) {
  reward_ = std::move(reward);
  UpdateLootViews();
}

void StarterPackRewardPanel::UpdateLootViews() {
  forceAmount = true;
  DisableView();
  viewId_ = 0;
  _lootItemData = nullptr;
  if (!reward_) return;
  const CoreLogic::Rewards::RewardItems& reward = *reward_;
  DisplayRandomEquipment(reward.RandomEquipment, viewId_);
  DisplayEquipment(reward.Equipment, viewId_);
  DisplayChestKeys(reward.ChestKeys, true, viewId_);
  DisplayMaterials(reward.Materials, viewId_);
  DisplayRandomMaterials(reward.RandomMaterials, viewId_);
  DisplayHardCurrency(ToRange(reward.HardCurrency), true, viewId_);
  DisplaySoftCurrency(ToRange(reward.SoftCurrency), true, viewId_);
  DisplayAmethystCurrency(ToRange(reward.AmethystCurrency), true, viewId_);
  DisplayFestivalCurrency(ToRange(reward.FestivalCurrency), true, viewId_);
  DisplayRecurringEventCurrency(ToRange(reward.RecurringEventCurrency), true, viewId_);
  DisplayHomewardBoneCurrency(ToRange(reward.HomewardBone), true, viewId_);
  DisplayBloodEssenceCurrency(ToRange(reward.BloodEssence), true, viewId_);
  DisplayHeroProgressCurrency(ToRange(reward.HeroProgressCurrency), true, viewId_);
  DisplayFreeResurrection(ToRange(reward.FreeResurrection), true, viewId_);
  DisplayEnergy(ToRange(reward.Energy), true, viewId_);
}

void StarterPackRewardPanel::SetView(int viewId, const std::string& frameSprite, const std::string& backgroundSprite,
                                     const std::string& lootIcon, const std::string& badgeSprite,
                                     const std::string& description, bool isBig) {
  if (viewId < 0 || static_cast<size_t>(viewId) >= lootViews_.size()) return;
  LootPanelBase::SetView(viewId, frameSprite, backgroundSprite, lootIcon, badgeSprite, description, isBig);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow
