// The reward list of an offer: a whole bundle in a fixed kind order (random equipment, equipment, keys,
// materials, random materials, the currencies, free resurrections and energy, then hero skins and
// heroes), with separators between the entries. Experience is not shown.
//
// Template fields: those of LootPanelBase.
#pragma once

#include <memory>

#include "CoreLogic/Rewards/RewardItems.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/Windows/LootPanelBase.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class OfferRewardPanel : public ScenicLogic::Windows::LootPanelBase {
 public:
  static constexpr const char* kTypeName = "OfferRewardPanel";

  OfferRewardPanel() = default;
  // A copy (a template's instance) keeps the authored fields and shows no bundle yet.
  OfferRewardPanel(const OfferRewardPanel&) = default;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<OfferRewardPanel>(*this);
  }

  // Keeps the bundle and lists it.
  void ShowReward(std::shared_ptr<const CoreLogic::Rewards::RewardItems> reward);
  void UpdateLootViews() override;

 protected:
  // The entries before the heroes, from the running index `viewId`.
  void DisplayItemsAndCurrencies(int& viewId);
  [[nodiscard]] const std::shared_ptr<const CoreLogic::Rewards::RewardItems>& Reward() const {
    return reward_;
  }

 private:
  Engine::Ui::Fresh<std::shared_ptr<const CoreLogic::Rewards::RewardItems>> reward_;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
