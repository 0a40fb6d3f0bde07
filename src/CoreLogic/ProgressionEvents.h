// Records of the player's lasting progress that the rules layer owns at its root: items upgraded,
// dismantled, merged and equipped, talents and the equipment roulette.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Common/EnumNames.h"
#include "Common/Events/IEvent.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Talents/TalentType.h"

namespace TW::RH::CoreLogic {

// An item went up a level. A record of its own beside `Equipment::Events::ItemUpgradedEvent`.
struct ItemUpgradedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string ItemID;
  int32_t UpgradeLevel = 0;

  bool operator==(const ItemUpgradedEvent&) const = default;
};

struct ItemDismantledEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string ItemID;

  bool operator==(const ItemDismantledEvent&) const = default;
};

// A merge produced the item.
struct CraftFusedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string ItemID;

  bool operator==(const CraftFusedEvent&) const = default;
};

// An amulet or trophy was put into an empty equipment place. `Type` is the equipment type's name.
struct AmuletTrophyEquippedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;
  std::string Type;

  AmuletTrophyEquippedEvent() = default;
  AmuletTrophyEquippedEvent(std::string id, Equipment::EquipmentType type)
      : Id(std::move(id)), Type(TW::RH::Common::EnumToString(type)) {}

  bool operator==(const AmuletTrophyEquippedEvent&) const = default;
};

// An amulet or trophy dropped in battle. `Type` is the equipment type's name.
struct AmuletTrophyCollectedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;
  std::string Type;

  AmuletTrophyCollectedEvent() = default;
  AmuletTrophyCollectedEvent(std::string id, Equipment::EquipmentType type)
      : Id(std::move(id)), Type(TW::RH::Common::EnumToString(type)) {}

  bool operator==(const AmuletTrophyCollectedEvent&) const = default;
};

// A random talent went up a level.
struct TalentsUpgradedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  // The talent progression's level afterwards.
  int32_t LevelsSum = 0;
  Talents::TalentType TalentType{};
  // That talent's level afterwards.
  int32_t TypeLevel = 0;

  bool operator==(const TalentsUpgradedEvent&) const = default;
};

// A roulette spin's reward was applied. The roulette panel fills one record while the spin runs.
struct RouletteRolledEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  // The soft price paid, 0 for a free spin, or the mark of a spin paid by an advertisement.
  int64_t Cost = 0;
  std::string ItemId;

  // Marks the spin as paid by watching an advertisement.
  void SetAdsCost() { Cost = -1; }

  bool operator==(const RouletteRolledEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic
