// Records of tarot cards: enhanced, collected, equipped, matched with the equipment.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Events/IEvent.h"
#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/TaroCards/TaroCardRareness.h"
#include "CoreLogic/TaroCards/TaroUpgradeData.h"

namespace TW::RH::CoreLogic::ResistSystem {

// The player asks to enhance a card; the first `CardsToUpgrade` common cards of the list are consumed.
struct TaroCardEnhancementRequestedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  Equipment::EquipmentItemInfo CardInfo;
  std::vector<Equipment::EquipmentItemInfo> CommonCardsList;
  TW::RH::ScenicLogic::TaroCards::TaroUpgradeData UpgradeData;
  TW::RH::ScenicLogic::TaroCards::TaroCardRareness NextRareness{};

  bool operator==(const TaroCardEnhancementRequestedEvent&) const = default;
};

struct TaroCardCollectedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;

  bool operator==(const TaroCardCollectedEvent&) const = default;
};

struct TaroCardEquippedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;

  bool operator==(const TaroCardEquippedEvent&) const = default;
};

// A card was enhanced: the card of the next rarity and that rarity's name.
struct TaroCardUpgradedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;
  std::string ToRarity;

  TaroCardUpgradedEvent() = default;
  TaroCardUpgradedEvent(std::string id, Equipment::Rarity toRarity)
      : Id(std::move(id)), ToRarity(TW::RH::Common::EnumToString(toRarity)) {}

  bool operator==(const TaroCardUpgradedEvent&) const = default;
};

// An equipped item carries a buff's ability; `EquipmentIds` are the equipped items carrying its activator.
struct TaroCardMatchedWithEquipmentEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;
  std::vector<std::string> EquipmentIds;

  bool operator==(const TaroCardMatchedWithEquipmentEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::ResistSystem
