// What the deck computes for one card and hands to its widgets: the card's look and progress, and the
// texts and numbers of its information window.
#pragma once

#include <cstdint>
#include <string>

#include "CoreLogic/TaroCards/TaroCardRareness.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen::Data {

struct TaroCardViewSettings {
  TaroCards::TaroCardRareness Rareness = TaroCards::TaroCardRareness::Common;
  // Sprite name; empty leaves the icon empty.
  std::string Icon;
  float CurrentProgress = 0.0f;
  float MaxProgress = 0.0f;
  bool IsEquipped = false;
  bool IsMaxed = false;
  int64_t Cost = 0;
  bool IsSufficientCost = false;
};

struct TaroCardInfoViewSettings {
  // Translated texts.
  std::string Name;
  std::string Description;
  std::string BuffName;
  int64_t Cost = 0;
  // Percent.
  float BasePercent = 0.0f;
  float BuffedPercent = 0.0f;
  bool IsEquipped = false;
  bool CanBeUpgraded = false;
  bool IsMaxed = false;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen::Data
