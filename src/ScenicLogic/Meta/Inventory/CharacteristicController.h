// The inventory's panel of the current hero's totals: attack (the hero's damage times the worn weapon's
// modifier) and health, each rounded up to a whole number. It redraws after stat upgrades, equipment
// changes and talent upgrades, and whenever the window shows.
//
// Template fields: "characteristicsTextAttack", "characteristicsTextHp" (Texts).
#pragma once

#include <memory>
#include <string>

#include "Common/Events/Receiver.h"
#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats::Events {
struct StatsUpgradedEvent;
}
namespace TW::RH::CoreLogic::Characteristics {
class CharacteristicsManager;
}
namespace TW::RH::CoreLogic::Equipment {
class EquipmentManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Talents {
class TalentManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::Inventory {

class CharacteristicController final : public Engine::Ui::WidgetOf<CharacteristicController>,
                                       public CoreLogic::Events::Receiver,
                                       public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "CharacteristicController";
  CharacteristicController() = default;
  // A copy keeps the template's settings only.
  CharacteristicController(const CharacteristicController&) = default;
  CharacteristicController& operator=(const CharacteristicController&) = delete;

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<CharacteristicController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void DisplayCharacteristics();
  void OnStatsUpgraded(const CoreLogic::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent& event);

 private:
  std::string attack_ = "attack";
  std::string hp_ = "hp";
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Equipment::EquipmentManager>> equipmentManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Characteristics::CharacteristicsManager>>
      characteristicsManager_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localizationManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Talents::TalentManager>> talentManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<Connection> itemChanged_;
  Engine::Ui::Fresh<Connection> talentUpgraded_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
