/*
 * Fills an offer's reward slots from authored paths and limits the base panel's drawing to the
 * slots found. Initialize collects the loot views, UpdateLootViews redraws from the first slot,
 * and SetView guards the index.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/StarterPackRewardPanel.h"

#include <nlohmann/json.hpp>

#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Windows/LootView.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow {

void StarterPackRewardPanel::Initialize(std::shared_ptr<GameResources::AtlasSpritesResource> resources) {
  OfferRewardPanel::Initialize(std::move(resources));
  // The base takes the resources at each call, but the slots are collected once; a second pass
  // would append them again.
  if (slotsTaken_) return;
  slotsTaken_ = true;
  // Paths without a LootView are skipped, so later views move down: if the second of three is
  // missing, the third gets index 1.
  for (const std::string& path : cachedLootViews)
    if (auto* view = ScenicLogic::Common::UI::WidgetAt<ScenicLogic::Windows::LootView>(Owner(), path))
      lootViews_.push_back(view);
}

void StarterPackRewardPanel::UpdateLootViews() {
  forceAmount = true;
  // Clears the old display and the counter before drawing starts again from slot 0.
  DisableView();
  viewId_ = 0;
  _lootItemData = nullptr;
  DisplayItemsAndCurrencies(viewId_);
}

void StarterPackRewardPanel::SetView(int viewId, const std::string& frameSprite,
                                     const std::string& backgroundSprite, const std::string& lootIcon,
                                     const std::string& badgeSprite, const std::string& description,
                                     bool isBig) {
  // Rewards beyond the available slots are dropped silently: with three views, id 3 is ignored.
  if (viewId < 0 || static_cast<size_t>(viewId) >= lootViews_.size()) return;
  OfferRewardPanel::SetView(viewId, frameSprite, backgroundSprite, lootIcon, badgeSprite, description, isBig);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow
