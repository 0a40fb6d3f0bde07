// The run-time conditions of tutorial steps, built from their data by the factory. A condition reads the
// tutorial manager's facts (clicked object, top window, completed steps, finished stage, active scene
// objects) and, through TutorialFacts, the rules' managers that its kind names.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Shop/ChestKeyType.h"

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}

namespace TW::RH::ScenicLogic::Tutorial {

class TutorialManager;
class ConditionBaseData;

// An equipment entry of the inventory as the conditions see it.
struct HeldEquipment {
  std::string Id;
  CoreLogic::Equipment::EquipmentType Type = CoreLogic::Equipment::EquipmentType::Weapon;
  bool Equipped = false;
};

// What the conditions read of the rules. An unset source answers as if the service were absent: the
// conditions that need it do not hold.
struct TutorialFacts {
  std::function<int64_t()> SoftBalance;
  std::function<std::vector<HeldEquipment>()> Equipment;
  // The keys of the selected hero's starting equipment.
  std::function<std::vector<std::string>()> StartingEquipment;
  // Packs of the chest that can still be bought; none for an id the shop's table lacks.
  std::function<std::optional<int32_t>(const std::string& chestId)> ChestPackAvailable;
  std::function<int32_t(CoreLogic::Shop::ChestKeyType)> ChestKeyAmount;
  std::function<int32_t()> CurrentStage;
  std::function<int32_t()> HeroLevel;
  // Whether the hub map's teleport can be used; none while no location map is there.
  std::function<std::optional<bool>()> CanUseHubTeleport;

  // Sources over the managers the container holds now (currency, inventory, heroes, shop, battle).
  [[nodiscard]] static TutorialFacts FromContainer(CoreLogic::Container::IServiceProvider& provider);
};

class IConditionBase {
 public:
  virtual ~IConditionBase() = default;
  [[nodiscard]] virtual bool CheckCondition() const = 0;
};

// The run-time condition of `data`; none for an absent record (IsNullOrEmpty). Throws TutorialConfigError
// for a null record or a kind outside the tables. `manager` and `facts` must outlive the condition.
[[nodiscard]] std::unique_ptr<IConditionBase> CreateCondition(
    const std::shared_ptr<const ConditionBaseData>& data, const TutorialManager& manager,
    const TutorialFacts& facts);

}  // namespace TW::RH::ScenicLogic::Tutorial
