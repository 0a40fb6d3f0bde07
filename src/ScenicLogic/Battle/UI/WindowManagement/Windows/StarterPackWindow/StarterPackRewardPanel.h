// The reward list of an offer window's content block: a fixed row of authored slots, filled in a fixed
// kind order (random equipment, equipment, keys, materials, random materials, then the currencies, free
// resurrections and energy), every amount with its "x" (x1 too). A reward with more parts than the block
// has slots shows the first ones; slots a fill does not reach keep what they showed. Heroes and skins
// are not shown.
//
// Template fields: those of LootPanelBase, and "cachedLootViews" (the paths of the slots below the
// panel's element, each with a LootView, in slot order).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/Meta/ShopScreen/OfferRewardPanel.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow {

class StarterPackRewardPanel final : public Meta::ShopScreen::OfferRewardPanel {
 public:
  static constexpr const char* kTypeName = "StarterPackRewardPanel";

  StarterPackRewardPanel() = default;
  StarterPackRewardPanel(const StarterPackRewardPanel&) = default;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<StarterPackRewardPanel>(*this);
  }
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<StarterPackRewardPanel>& JsonFields();

  // Takes the atlas and makes the authored slots the panel's entries (once).
  void Initialize(std::shared_ptr<GameResources::AtlasSpritesResource> resources) override;
  void UpdateLootViews() override;
  // Slots are never hidden: a refill writes over them.
  void DisableView() override {}
  // Fills an authored slot; a slot number beyond them is dropped.
  void SetView(int viewId, const std::string& frameSprite, const std::string& backgroundSprite,
               const std::string& lootIcon, const std::string& badgeSprite, const std::string& description,
               bool isBig) override;

  std::vector<std::string> cachedLootViews;

 private:
  Engine::Ui::Fresh<int> viewId_ = 0;
  Engine::Ui::Fresh<bool> slotsTaken_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow
