// A small world of the progression rules for tests: the real wallet, items, inventory, starting kit and
// rewards over a short definitions text and a text save store, with fakes recording what reaches the
// managers that are built elsewhere (energy, shop, account, heroes, skins, worn equipment).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/EnumNames.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/DefaultInventoryManager.h"
#include "CoreLogic/Items/FreeResurrectionManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "TextStateProvider.h"

namespace TW::RH::Tests {

using namespace TW::RH::CoreLogic;

// Equipment: sword (rare weapon "b_sword"), axe (rare weapon "a_axe"), ring (epic ring), bow (common
// weapon), amulet (uncommon amulet), idol (quest item), charm (taro). Materials: scroll_weapon, stone.
// Random items: rnd_three draws any of sword, scroll_weapon, stone; rnd_zero has no positive weight;
// rnd_sword_only always draws the sword; rnd_missing draws an id with no definition.
inline constexpr std::string_view kProgressionDefinitions = R"({"container":[{
  "$type":"TW.RH.CoreLogic.Defaults.Data.CommonData",
  "commonAbilities":[],"effects":[],"stats":[],"shopSpawnsData":[],"enemies":[],"activeEffects":[],
  "abTestingData":[],
  "materials":[{"id":"scroll_weapon","name":"Material_scroll","icon":"icon_scroll","target":0},
               {"id":"stone","icon":"icon_stone","target":"Armor"}],
  "equipment":[
    {"id":"sword","name":"b_sword","type":0,"rarity":2,"icon":"icon_sword","key_stat":"Damage",
     "stats":{"damage":"5.5","HPBonus":"0.1"},"ability":{"first":"sharp"},"isDismantlable":true,"priority":3},
    {"id":"axe","name":"a_axe","type":0,"rarity":2},
    {"id":"ring","name":"ring","type":2,"rarity":3},
    {"id":"bow","name":"bow","type":0,"rarity":0},
    {"id":"amulet","name":"amulet","type":6,"rarity":1},
    {"id":"idol","name":"idol","type":4,"rarity":0},
    {"id":"charm","name":"charm","type":5,"rarity":0}],
  "randomItems":[{"id":"rnd_three","items":{"sword":1,"scroll_weapon":1,"stone":1}},
                 {"id":"rnd_zero","items":{"sword":0}},
                 {"id":"rnd_sword_only","items":{"ring":0,"sword":1}},
                 {"id":"rnd_missing","items":{"ghost":1}}]}]})";

// The fakes of one test share a single journal, so its lines keep the order of calls across
// managers. Comparing the whole list checks both what was credited and in what sequence.
struct Journal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

class FakeEnergy : public Energy::IEnergyManager {
 public:
  explicit FakeEnergy(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  // A zero amount is written too, so a test can tell a credit of nothing ("energy 0") from a call
  // that never came.
  void AddEnergy(int32_t amount) override { journal_->Add("energy " + std::to_string(amount)); }

 private:
  std::shared_ptr<Journal> journal_;
};

class FakeShop : public Shop::IShopManager {
 public:
  explicit FakeShop(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void AddChestKey(Shop::ChestKeyType keyType, int32_t amount) override {
    // The key's enum name goes between the word and the count, so one Rich key reads "key Rich 1".
    // The expected lists in the tests depend on this exact form.
    journal_->Add("key " + std::string(TW::RH::Common::EnumToString(keyType)) + " " + std::to_string(amount));
  }
  [[nodiscard]] int64_t TimeLeftToOpen(const std::string&) const override { return 0; }

 private:
  std::shared_ptr<Journal> journal_;
};

class FakeAccount : public Account::IAccountManager {
 public:
  explicit FakeAccount(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void ApplyReward(const Rewards::RewardItems& rewardItems) override {
    // Only the experience is taken from the bundle. The other prizes in it leave no trace here,
    // since they reach the journal through their own managers.
    journal_->Add("account " + std::to_string(rewardItems.Experience));
  }

 private:
  std::shared_ptr<Journal> journal_;
};

// Joins ids with commas and no trailing separator. An empty list gives an empty text, so a grant
// of no heroes is journalled as "heroes " with the space kept.
inline std::string Joined(const std::vector<std::string>& ids) {
  std::string text;
  for (const auto& id : ids) text += (text.empty() ? "" : ",") + id;
  return text;
}

// Stands for both the hero and the skin manager. The two interfaces share the signature of
// ApplyReward, so the single override below answers calls made through either of them and has to
// work out by itself which kind is being granted.
class FakeHeroes : public Heroes::IHeroesManager, public Heroes::IHeroesSkinsManager {
 public:
  explicit FakeHeroes(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void ApplyReward(const std::vector<std::string>& ids) override {
    journal_->Add(std::string(grantingSkins_ ? "skins " : "heroes ") + Joined(ids));
    // Flipping after each call labels the first grant "heroes", the second "skins", the third
    // "heroes" again. This holds only while grants come in pairs: a bundle that called just one of
    // the two would swap the labels of all later ones.
    grantingSkins_ = !grantingSkins_;
  }
  [[nodiscard]] const std::string& CurrentHero() const override { return hero; }
  [[nodiscard]] std::string GetCurrentHeroSkin() const override { return hero + "_default"; }
  [[nodiscard]] float GetStatValue(Stats::Stat) const override { return 0.0f; }
  // The total comes back unchanged, so the hero adds no bonus to a stat worked out through this
  // fake.
  [[nodiscard]] float GetStatValue(Stats::Stat, float total) const override { return total; }
  [[nodiscard]] float GetHeroHp(const std::string&) const override { return 100.0f; }
  [[nodiscard]] float GetHeroAttack(const std::string&) const override { return 10.0f; }
  [[nodiscard]] StartingEquipment GetCurrentHeroEquipments() const override { return equipments; }
  [[nodiscard]] std::string GetCurrentCharacterDefaultAbilityId() const override { return defaultAbility; }

  std::string hero = "hero_1";
  // Public, as are the hero and the default ability, so that a test can choose what the current
  // hero starts with. The fixture keeps this fake across restarts, and the values set here stay
  // with it.
  StartingEquipment equipments;
  std::string defaultAbility;

 private:
  std::shared_ptr<Journal> journal_;
  // The rewards grant heroes, then skins, once per bundle.
  bool grantingSkins_ = false;
};

// Places: one weapon, two rings; Equip may be told to fail.
class FakeEquipment : public Equipment::IEquipmentManager {
 public:
  using Place = Equipment::EquipmentPlace;
  explicit FakeEquipment(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

  // Gives the first free place for the kind without reserving it; only Equip fills it. Two rings
  // go to RingLeft and then RingRight, and a third gets false with the place set to None. A kind
  // without places, such as an amulet, gets the same answer at once.
  bool CanEquipment(Equipment::EquipmentType kind, Place& place) const override {
    for (const auto candidate : PlacesOf(kind)) {
      if (!worn_.contains(candidate)) {
        place = candidate;
        return true;
      }
    }
    place = Place::None;
    return false;
  }
  void Equip(const Equipment::EquipmentItemInfo& view, Place place) override {
    // Thrown before anything is changed, so after a failure the item is not marked as worn, the
    // place stays free and the journal has no line.
    if (failOnEquip) throw std::runtime_error("the place cannot be filled");
    // A filled place is left as it is, silently: the new item is not marked, the old one is not
    // taken off and nothing is journalled.
    if (worn_.contains(place)) return;
    // The view is const, but its state is reached through a pointer, so the mark lands on the
    // item's own state and is seen by whoever else holds that state.
    view.State->IsEquiped = true;
    worn_[place] = view;
    journal_->Add("wear " + view.State->ID + " " + std::string(TW::RH::Common::EnumToString(place)));
  }
  [[nodiscard]] std::vector<std::pair<Place, Equipment::EquipmentItemInfo>> GetEquipedItems() const override {
    return {worn_.begin(), worn_.end()};
  }
  [[nodiscard]] float GetStatValue(Stats::Stat) const override { return 0.0f; }
  [[nodiscard]] float AttackSpeedBonus() const override { return 0.0f; }
  [[nodiscard]] float ItemDamageModifier() const override { return 1.0f; }
  [[nodiscard]] float AttackSpeedModifier() const override { return 1.0f; }
  [[nodiscard]] float AttackRange() const override { return 6.0f; }
  [[nodiscard]] float KnockBackDistance() const override { return 0.0f; }
  [[nodiscard]] bool IsReturnableWeapon() const override { return false; }
  [[nodiscard]] Equipment::WeaponType GetWeaponType() const override { return Equipment::WeaponType::Knife; }
  [[nodiscard]] const std::string& GetWeaponId() const override { return weaponId_; }
  // Computes nothing; the line only proves that a rebuild was asked for, and where it fell among
  // the other calls.
  void UpdateStatsAndAbilities() override { journal_->Add("rebuild abilities"); }
  [[nodiscard]] TW::RH::Common::Signal<>& ItemChanged() override { return itemChanged_; }

  bool failOnEquip = false;

 private:
  // The order of the list is the order in which places are offered, so RingLeft must stay before
  // RingRight. An empty list means the kind cannot be worn here.
  static std::vector<Place> PlacesOf(Equipment::EquipmentType kind) {
    switch (kind) {
      case Equipment::EquipmentType::Weapon:
        return {Place::Weapon};
      case Equipment::EquipmentType::Ring:
        return {Place::RingLeft, Place::RingRight};
      default:
        return {};
    }
  }
  std::shared_ptr<Journal> journal_;
  TW::RH::Common::OrderedMap<Place, Equipment::EquipmentItemInfo> worn_;
  std::string weaponId_ = "knife";
  TW::RH::Common::Signal<> itemChanged_;
};

// One start of the game: a container over the given store and fakes, set up in the game's order.
class ProgressionWorld {
 public:
  // A manager switched off is not registered in the container at all, rather than replaced by an
  // idle one, so a test sees how the real classes behave without it. By default every fake is
  // present.
  struct Options {
    bool withEnergy = true;
    bool withShop = true;
    bool withAccount = true;
    bool withHeroes = true;
    bool withEquipment = true;
  };

  // Builds and resolves everything but runs no set-up; Setup must be called before the world is
  // used. The store, journal, heroes and equipment come from outside, so they can outlive this
  // world and be handed to the next one.
  ProgressionWorld(std::shared_ptr<TextStateProvider> store, std::shared_ptr<Journal> journal,
                   std::shared_ptr<FakeHeroes> heroes, std::shared_ptr<FakeEquipment> equipment,
                   Options options, std::string_view definitions = kProgressionDefinitions)
      : definitions_(std::make_shared<const CoreLogic::Common::Definitions>(
            CoreLogic::Common::Definitions::FromJson(definitions))) {
    bus = std::make_shared<TW::RH::CoreLogic::Events::EventManager>();
    auto time = std::make_shared<TimeManagement::SharedLogicTime>();
    // Time is locked before the clock is built over it, so nothing in a test depends on when it
    // runs.
    time->LockTime(1798372800000);
    clock = std::make_shared<TimeManagement::TimeTool>(time, std::make_shared<Configurations::MainConfig>(),
                                                       nullptr);
    Container::ServiceCollection services;
    services.AddInstance<StateLoading::IStateProvider>(store);
    services.AddInstance<TW::RH::CoreLogic::Events::EventManager>(bus);
    // The log is registered as an empty pointer, so the service is known to the container but
    // there is no logger behind it.
    services.AddInstance<ILog>(std::shared_ptr<ILog>());
    services.AddInstance<TimeManagement::TimeTool>(clock);
    // Only the common data is filled in, taken from the definitions text. The remaining data sets
    // are null, which limits these tests to rules that the common data covers.
    services.AddInstance<Defaults::DefsManager>(std::make_shared<Defaults::DefsManager>(
        store, nullptr, bus, definitions_->Find<Defaults::Data::CommonData>(), nullptr, nullptr, nullptr,
        nullptr));
    if (options.withEnergy)
      services.AddInstance<Energy::IEnergyManager>(std::make_shared<FakeEnergy>(journal));
    if (options.withShop) services.AddInstance<Shop::IShopManager>(std::make_shared<FakeShop>(journal));
    if (options.withAccount)
      services.AddInstance<Account::IAccountManager>(std::make_shared<FakeAccount>(journal));
    if (options.withHeroes) {
      // Both interfaces are given the same object. Two separate fakes would each keep their own
      // heroes-or-skins flag, and the skins would then be journalled as heroes.
      services.AddInstance<Heroes::IHeroesManager>(std::static_pointer_cast<Heroes::IHeroesManager>(heroes));
      services.AddInstance<Heroes::IHeroesSkinsManager>(
          std::static_pointer_cast<Heroes::IHeroesSkinsManager>(heroes));
    }
    if (options.withEquipment) services.AddInstance<Equipment::IEquipmentManager>(equipment);
    // From here on the real classes are registered by type, and the container builds them from the
    // instances above.
    services.AddSingleton<Rewards::RewardsManager>();
    services.AddSingleton<Items::ItemsManager>();
    services.AddSingleton<Items::DefaultInventoryManager>();
    services.AddSingleton<Inventory::InventoryManager>();
    services.AddSingleton<Items::FreeResurrectionManager>();
    services.AddSingleton<Currency::CurrencyManager>();
    provider = Container::ServiceProvider::Build(services);
    currency = provider->GetRequiredService<Currency::CurrencyManager>();
    freeResurrection = provider->GetRequiredService<Items::FreeResurrectionManager>();
    items = provider->GetRequiredService<Items::ItemsManager>();
    inventory = provider->GetRequiredService<Inventory::InventoryManager>();
    defaultInventory = provider->GetRequiredService<Items::DefaultInventoryManager>();
    rewards = provider->GetRequiredService<Rewards::RewardsManager>();
  }

  // Runs the set-ups in descending set-up order, as the container does.
  void Setup() {
    items->Setup();
    inventory->Setup();
    defaultInventory->Setup();
    currency->Setup();
    freeResurrection->Setup();
  }

  [[nodiscard]] std::shared_ptr<const Items::IInventoryItemData> Item(const std::string& id) const {
    return items->InventoryItemsData()->at(id);
  }

  std::shared_ptr<TW::RH::CoreLogic::Events::EventManager> bus;
  std::shared_ptr<TimeManagement::TimeTool> clock;
  std::shared_ptr<Container::ServiceProvider> provider;
  std::shared_ptr<Currency::CurrencyManager> currency;
  std::shared_ptr<Items::FreeResurrectionManager> freeResurrection;
  std::shared_ptr<Items::ItemsManager> items;
  std::shared_ptr<Inventory::InventoryManager> inventory;
  std::shared_ptr<Items::DefaultInventoryManager> defaultInventory;
  std::shared_ptr<Rewards::RewardsManager> rewards;

 private:
  std::shared_ptr<const CoreLogic::Common::Definitions> definitions_;
};

// Holds what outlives one start of the game, namely the store, the journal and the fakes, while
// the world itself is rebuilt by each Start. A test can therefore save, restart and look at what
// the managers read back.
class ProgressionTest : public ::testing::Test {
 protected:
  ProgressionWorld& Start(ProgressionWorld::Options options = {}) {
    // The new world is fully constructed before the assignment destroys the old one, so for that
    // moment both exist over the same store. References returned by an earlier Start or Restart
    // are dead afterwards; use the one returned here.
    world_ = std::make_unique<ProgressionWorld>(store, journal, heroes, equipment, options);
    world_->Setup();
    return *world_;
  }
  // The next start of the game: what the store has saved is what the managers find.
  ProgressionWorld& Restart(ProgressionWorld::Options options = {}) {
    // Saving has to come first, while the managers of the previous start are still alive, because
    // Start destroys them.
    store->Save(false, {});
    store->registered.clear();
    // A fresh fake has no place filled, as at a real launch, so worn items must be put on again by
    // the managers. The heroes fake and the journal are carried over with their contents.
    equipment = std::make_shared<FakeEquipment>(journal);
    return Start(options);
  }

  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  // Declared before the two fakes below because their initialisers copy this pointer, and members
  // are initialised in the order of declaration.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::shared_ptr<FakeHeroes> heroes = std::make_shared<FakeHeroes>(journal);
  std::shared_ptr<FakeEquipment> equipment = std::make_shared<FakeEquipment>(journal);

 private:
  // Declared last in the fixture, so it is destroyed first, while the store and the fakes it uses
  // still exist.
  std::unique_ptr<ProgressionWorld> world_;
};

}  // namespace TW::RH::Tests
