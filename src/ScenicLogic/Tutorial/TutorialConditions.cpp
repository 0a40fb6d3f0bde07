/*
 * Answers whether the conditions of a tutorial step hold at the moment of asking. CreateCondition
 * matches a data record against a table of kinds and wraps it in the evaluator for that kind.
 * Evaluators cache no results: CheckCondition reads the manager or calls a TutorialFacts source
 * afresh each time. FromContainer builds those sources as callbacks over weakly held managers, so
 * a source may be unset from the start or may find its manager gone later, and both cases are
 * handled without an exception.
 */
#include "ScenicLogic/Tutorial/TutorialConditions.h"

#include <algorithm>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Heroes/IHeroesManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Shop/PackSystems.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "ScenicLogic/Tutorial/Data/Conditions/ConditionsData.h"
#include "ScenicLogic/Tutorial/TutorialData.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace TW::RH::ScenicLogic::Tutorial {

// Holds the record already cast to its concrete type, so CheckCondition needs no cast of its own.
// The record is shared, while the manager and the facts are only borrowed.
template <class D>
class ConditionBase : public IConditionBase {
 public:
  ConditionBase(std::shared_ptr<const D> data, const TutorialManager& manager, const TutorialFacts& facts)
      : data_(std::move(data)), manager_(manager), facts_(facts) {}

 protected:
  std::shared_ptr<const D> data_;
  const TutorialManager& manager_;
  // A reference and not a copy, so a source assigned to the facts after the condition was built is
  // still seen by it.
  const TutorialFacts& facts_;
};

namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

class ConditionCurrency final : public ConditionBase<ConditionCurrencyData> {
 public:
  using ConditionBase::ConditionBase;
  [[nodiscard]] bool CheckCondition() const override {
    // The source is tested before the call because calling an empty std::function throws. The
    // bound is inclusive: with currencySoft 100, a balance of 99 fails and 100 holds.
    return facts_.SoftBalance && facts_.SoftBalance() >= data_->currencySoft;
  }
};

class ConditionCompletedStep final : public ConditionBase<ConditionCompletedStepData> {
 public:
  using ConditionBase::ConditionBase;
  [[nodiscard]] bool CheckCondition() const override { return manager_.IsStepCompleted(data_->stepName); }
};

class ConditionNotFinishedStep final : public ConditionBase<ConditionNotFinishedStepData> {
 public:
  using ConditionBase::ConditionBase;
  // Negates the very query that ConditionCompletedStep makes, so for one step name exactly one of
  // the two holds at a time.
  [[nodiscard]] bool CheckCondition() const override { return !manager_.IsStepCompleted(data_->stepName); }
};

class ConditionAvailableEquipment final : public ConditionBase<ConditionAvailableEquipmentData> {
 public:
  using ConditionBase::ConditionBase;
  // The hero wears only his starting equipment and holds something else he could put on.
  [[nodiscard]] bool CheckCondition() const override {
    if (!facts_.Equipment || !facts_.StartingEquipment) return false;
    // Fetched once ahead of the loop, since each call builds a new vector.
    const std::vector<std::string> starting = facts_.StartingEquipment();
    bool wearable = false;
    for (const HeldEquipment& item : facts_.Equipment()) {
      if (item.Equipped) {
        // One worn item from outside the starting set decides the answer, whatever was seen before
        // it. With starting {"sword"}, a worn "sword" and a loose weapon "axe" give true; once
        // "axe" is worn the result is false.
        if (!Contains(starting, item.Id)) return false;
        continue;
      }
      // Loose quest items and tarot cards do not count as something to put on. The loop goes on
      // after a find because a later worn item can still make the result false.
      if (item.Type != CoreLogic::Equipment::EquipmentType::Quest &&
          item.Type != CoreLogic::Equipment::EquipmentType::Taro)
        wearable = true;
    }
    return wearable;
  }
};

class ConditionClickObject final : public ConditionBase<ConditionClickObjectData> {
 public:
  using ConditionBase::ConditionBase;
  [[nodiscard]] bool CheckCondition() const override { return manager_.ClickedObject() == data_->objectName; }
};

class ConditionActiveWindow final : public ConditionBase<ConditionActiveWindowData> {
 public:
  using ConditionBase::ConditionBase;
  [[nodiscard]] bool CheckCondition() const override {
    // One match is enough: with windowsName ["A", "B"] the condition holds while either is the
    // active window.
    return Contains(data_->windowsName, manager_.ActiveWindow());
  }
};

class ConditionAvailableForPurchaseChest final
    : public ConditionBase<ConditionAvailableForPurchaseChestData> {
 public:
  using ConditionBase::ConditionBase;
  // A chest the shop's table lacks does not hold.
  [[nodiscard]] bool CheckCondition() const override {
    if (!facts_.ChestPackAvailable) return false;
    const std::optional<int32_t> available = facts_.ChestPackAvailable(data_->chestId);
    // An unknown chest (no value) and a chest with 0 packs left both fail; only a positive count
    // holds.
    return available && *available > 0;
  }
};

class ConditionBattleStageStart final : public ConditionBase<ConditionBattleStageStartData> {
 public:
  using ConditionBase::ConditionBase;
  [[nodiscard]] bool CheckCondition() const override {
    // Equality, not a minimum: stageId 3 no longer holds at stage 4. Stage 0 can be asked for, as
    // the record counts as empty only below 0.
    return facts_.CurrentStage && facts_.CurrentStage() == data_->stageId;
  }
};

class ConditionBattleStageFinish final : public ConditionBase<ConditionBattleStageFinishData> {
 public:
  using ConditionBase::ConditionBase;
  // Compares with the finished stage kept by the tutorial manager, not with the battle's current
  // stage, so it needs no facts source.
  [[nodiscard]] bool CheckCondition() const override { return manager_.StageCompleted() == data_->stageId; }
};

}  // namespace TW::RH::ScenicLogic::Tutorial

namespace TW::RH::ScenicLogic::Tutorial::Impl::Conditions {

using namespace Data::Conditions;

class ConditionCollectedTaroCard final : public ConditionBase<ConditionCollectedTaroCardData> {
 public:
  using ConditionBase::ConditionBase;
  // A tarot card is held and none is worn.
  [[nodiscard]] bool CheckCondition() const override {
    if (!facts_.Equipment) return false;
    bool held = false;
    for (const HeldEquipment& item : facts_.Equipment()) {
      if (item.Type != CoreLogic::Equipment::EquipmentType::Taro) continue;
      // A worn card anywhere in the inventory outweighs the loose ones, so `held` can be returned
      // only after the whole list has been seen.
      if (item.Equipped) return false;
      held = true;
    }
    return held;
  }
};

class ConditionSufficientLevel final : public ConditionBase<ConditionSufficientLevelData> {
 public:
  using ConditionBase::ConditionBase;
  [[nodiscard]] bool CheckCondition() const override {
    // A minimum, unlike the stage conditions: with level 5, a hero at 4 fails while 5 and 7 hold.
    return facts_.HeroLevel && facts_.HeroLevel() >= data_->level;
  }
};

class ConditionHasEquipmentWithId final : public ConditionBase<ConditionHasEquipmentWithIdData> {
 public:
  using ConditionBase::ConditionBase;
  [[nodiscard]] bool CheckCondition() const override {
    if (!facts_.Equipment) return false;
    // Kept in a local because each call returns a new vector, and begin and end must come from the
    // same one.
    const auto held = facts_.Equipment();
    // Worn and loose items count alike, as the Equipped flag is not consulted.
    return std::any_of(held.begin(), held.end(),
                       [this](const HeldEquipment& item) { return data_->Contains(item.Id); });
  }
};

class ConditionHasChestKey final : public ConditionBase<ConditionHasChestKeyData> {
 public:
  using ConditionBase::ConditionBase;
  [[nodiscard]] bool CheckCondition() const override {
    return facts_.ChestKeyAmount && facts_.ChestKeyAmount(data_->_keyType) > 0;
  }
};

class ConditionCanUseHudMapTeleport final : public ConditionBase<ConditionCanUseHudMapTeleportData> {
 public:
  using ConditionBase::ConditionBase;
  // Without a location map there is nothing to compare with: it does not hold.
  [[nodiscard]] bool CheckCondition() const override {
    if (!facts_.CanUseHubTeleport) return false;
    const std::optional<bool> canUse = facts_.CanUseHubTeleport();
    // Compares with the wanted state, so a record with _canUse false holds when the teleport is
    // known to be unusable. An unknown state matches neither value.
    return canUse && *canUse == data_->_canUse;
  }
};

class ConditionActiveSceneNode final : public ConditionBase<ConditionActiveSceneNodeData> {
 public:
  using ConditionBase::ConditionBase;
  [[nodiscard]] bool CheckCondition() const override {
    const auto& active = manager_.ActiveSceneNodes();
    // Any overlap of the two lists is enough; the named nodes need not all be active.
    return std::any_of(data_->_sceneNodeNames.begin(), data_->_sceneNodeNames.end(),
                       [&active](const std::string& name) { return Contains(active, name); });
  }
};

}  // namespace TW::RH::ScenicLogic::Tutorial::Impl::Conditions

namespace TW::RH::ScenicLogic::Tutorial {

namespace {

// Builds a Condition if the record really is a D. Null means "not this kind" and lets
// CreateCondition try the next maker.
template <class Condition, class D>
std::unique_ptr<IConditionBase> TryMake(const std::shared_ptr<const ConditionBaseData>& data,
                                        const TutorialManager& manager, const TutorialFacts& facts) {
  auto typed = std::dynamic_pointer_cast<const D>(data);
  if (!typed) return nullptr;
  return std::make_unique<Condition>(std::move(typed), manager, facts);
}

}  // namespace

std::unique_ptr<IConditionBase> CreateCondition(const std::shared_ptr<const ConditionBaseData>& data,
                                                const TutorialManager& manager, const TutorialFacts& facts) {
  using namespace Impl::Conditions;
  if (!data) throw TutorialConfigError();
  // Null here tells the caller that there is nothing to check, so the result must be tested before
  // use. For example, a ConditionCurrencyData with currencySoft 0 gives null, and one with 1 gives
  // a condition.
  if (data->IsNullOrEmpty()) return nullptr;
  using Maker = std::unique_ptr<IConditionBase> (*)(const std::shared_ptr<const ConditionBaseData>&,
                                                    const TutorialManager&, const TutorialFacts&);
  // A new kind needs an entry here as well as in ConditionKinds. One registered only there would
  // be read from JSON and then end in the throw below.
  static constexpr Maker kKinds[] = {
      &TryMake<ConditionCurrency, ConditionCurrencyData>,
      &TryMake<ConditionCompletedStep, ConditionCompletedStepData>,
      &TryMake<ConditionNotFinishedStep, ConditionNotFinishedStepData>,
      &TryMake<ConditionAvailableEquipment, ConditionAvailableEquipmentData>,
      &TryMake<ConditionClickObject, ConditionClickObjectData>,
      &TryMake<ConditionActiveWindow, ConditionActiveWindowData>,
      &TryMake<ConditionAvailableForPurchaseChest, ConditionAvailableForPurchaseChestData>,
      &TryMake<ConditionBattleStageStart, ConditionBattleStageStartData>,
      &TryMake<ConditionBattleStageFinish, ConditionBattleStageFinishData>,
      &TryMake<ConditionCollectedTaroCard, ConditionCollectedTaroCardData>,
      &TryMake<ConditionSufficientLevel, ConditionSufficientLevelData>,
      &TryMake<ConditionHasEquipmentWithId, ConditionHasEquipmentWithIdData>,
      &TryMake<ConditionHasChestKey, ConditionHasChestKeyData>,
      &TryMake<ConditionCanUseHudMapTeleport, ConditionCanUseHudMapTeleportData>,
      &TryMake<ConditionActiveSceneNode, ConditionActiveSceneNodeData>,
  };
  for (const Maker make : kKinds)
    if (auto condition = make(data, manager, facts)) return condition;
  throw TutorialConfigError();
}

TutorialFacts TutorialFacts::FromContainer(CoreLogic::Container::IServiceProvider& provider) {
  // Held weakly: the facts live with the tutorial manager, which must not keep the container's managers.
  TutorialFacts facts;
  // A manager absent at this point leaves its source unset, which conditions test for. One
  // destroyed later is caught by the lock inside the callback, which then returns an empty or zero
  // answer.
  if (const std::weak_ptr currency = provider.GetService<CoreLogic::Currency::CurrencyManager>();
      !currency.expired()) {
    facts.SoftBalance = [currency]() -> int64_t {
      const auto manager = currency.lock();
      return manager ? manager->GetCurrencyAmount(CoreLogic::Currency::CurrencyType::Soft) : 0;
    };
  }
  if (const std::weak_ptr inventory = provider.GetService<CoreLogic::Inventory::InventoryManager>();
      !inventory.expired()) {
    facts.Equipment = [inventory] {
      std::vector<HeldEquipment> held;
      const auto manager = inventory.lock();
      if (!manager) return held;
      for (const auto& item : manager->GetEquipment()) {
        // Without a state there is neither an id nor a worn flag to report, so the item is left
        // out.
        if (!item.State) continue;
        // The initialisers follow the member order of HeldEquipment. An item with no Data is
        // reported as a Weapon, so when loose it counts as wearable in
        // ConditionAvailableEquipment.
        held.push_back({item.State->ID,
                        item.Data ? item.Data->Kind() : CoreLogic::Equipment::EquipmentType::Weapon,
                        item.State->IsEquiped});
      }
      return held;
    };
  }
  if (const std::weak_ptr heroes = provider.GetService<CoreLogic::Heroes::IHeroesManager>();
      !heroes.expired()) {
    facts.StartingEquipment = [heroes] {
      std::vector<std::string> ids;
      if (const auto manager = heroes.lock())
        for (const auto& [id, level] : manager->GetCurrentHeroEquipments()) ids.push_back(id);
      return ids;
    };
  }
  if (const std::weak_ptr shop = provider.GetService<CoreLogic::Shop::ShopManager>(); !shop.expired()) {
    facts.ChestPackAvailable = [shop](const std::string& chestId) -> std::optional<int32_t> {
      const auto manager = shop.lock();
      const CoreLogic::Shop::Data::ChestPackData* pack = nullptr;
      // The order matters: the manager is tested before its table is used, and `pack` is
      // dereferenced only after a successful lookup.
      if (!manager || !manager->ChestPacks().TryGetData(chestId, pack)) return std::nullopt;
      return manager->PackAvailableForPurchase(*pack);
    };
    facts.ChestKeyAmount = [shop](CoreLogic::Shop::ChestKeyType key) {
      const auto manager = shop.lock();
      return manager ? manager->GetChestKeyAmount(key) : 0;
    };
  }
  if (const std::weak_ptr battle = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
      !battle.expired()) {
    facts.CurrentStage = [battle] {
      const auto manager = battle.lock();
      return manager ? manager->CurrentStage() : 0;
    };
    facts.HeroLevel = [battle] {
      const auto manager = battle.lock();
      // A live battle manager may still have no progression, so both pointers are checked before
      // the level is read.
      const auto* progression = manager ? manager->Progression() : nullptr;
      return progression != nullptr ? progression->Level() : 0;
    };
  }
  // CanUseHubTeleport is not set here. Until it is assigned elsewhere,
  // ConditionCanUseHudMapTeleport does not hold.
  return facts;
}

}  // namespace TW::RH::ScenicLogic::Tutorial
