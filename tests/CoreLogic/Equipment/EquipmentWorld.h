// A small world of the worn equipment for tests: the real items, inventory, wallet, rewards, equipment,
// merging and dismantling managers over a short definitions text and a text save store, with fakes for
// the talents and the advertisement manager. No battle session: the rebuild of battle abilities is the
// scenario's business.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/BattleFakes.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Fusion/DeconstructManager.h"
#include "CoreLogic/Fusion/FusionManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "TextStateProvider.h"

namespace TW::RH::Tests::EquipmentTests {

namespace CL = TW::RH::CoreLogic;
using CL::Equipment::EquipmentItemInfo;
using CL::Equipment::EquipmentPlace;
using CL::Equipment::EquipmentType;
using CL::Stats::Stat;

// Weapons: knife (the default), revolvers (name "revolvers", grants "swiftness" and "keen"), heavy
// (what three revolvers merge into). Armour: plate (rare; HP 10 is its key stat, DamageResistance 0.2).
// Rings: ring_half (DamageResistance 0.5, merges into ring_gold), ring_full (DamageResistance 1, grants
// "keen"), ring_gold. Pet: wolf (its kind has no scroll). Amulet: charm; quest: idol (not dismantlable).
// Cards: card_sun_common, card_sun_rare, card_moon_common (no rare version). Price rows 1..4.
inline constexpr std::string_view kEquipmentDefinitions = R"({"container":[{
  "$type":"TW.RH.CoreLogic.Defaults.Data.CommonData",
  "commonAbilities":[],"effects":[],"shopSpawnsData":[],"enemies":[],"activeEffects":[],"abTestingData":[],
  "randomItems":[],
  "stats":[{"stat":"HP"},{"stat":"Damage"},{"stat":"DamageBonus","defaultValue":1},{"stat":"HPBonus",)"
                                                          R"("defaultValue":1},
           {"stat":"DamageResistance","kind":1},{"stat":"CritChance"},{"stat":"PetDamage"}],
  "materials":[{"id":"scroll_weapon","target":0},{"id":"scroll_armor","target":1},{"id":"scroll_ring",)"
                                                          R"("target":2},
               {"id":"iron","target":8},{"id":"coal","target":"None"}],
  "equipment":[
    {"id":"knife","name":"knife","type":0,"rarity":0,"stats":{"Damage":"5"},"key_stat":"Damage",)"
                                                          R"("isDismantlable":false,
     "parameters":{"dmg_mod":"1","attack_speed_mod":"1","attack_range":"6","knockback":"0","can_return":"0"}},
    {"id":"revolvers","name":"revolvers","type":0,"rarity":1,"stats":{"Damage":"8"},"key_stat":"Damage",
     "ability":{"main":"swiftness","second":"keen"},"isDismantlable":true,
     "parameters":{"dmg_mod":"0.8","attack_speed_mod":"1.4","attack_range":"7","knockback":"0.5",)"
                                                          R"("can_return":"1"}},
    {"id":"heavy","name":"heavy_revolvers","type":0,"rarity":2,"stats":{"Damage":"14"},"key_stat":"Damage",
     "isDismantlable":true,"parameters":{"dmg_mod":"0.9","attack_speed_mod":"1.4","attack_range":"7.5",)"
                                                          R"("knockback":"0.5","can_return":"0"}},
    {"id":"plate","name":"plate","type":1,"rarity":2,"stats":{"HP":"10","DamageResistance":"0.2"},)"
                                                          R"("key_stat":"HP",
     "isDismantlable":true},
    {"id":"ring_half","name":"ring_half","type":2,"rarity":0,"stats":{"DamageResistance":"0.5","HP":"5"},)"
                                                          R"("key_stat":"HP",
     "isDismantlable":true},
    {"id":"ring_full","name":"ring_full","type":2,"rarity":0,"stats":{"DamageResistance":"1"},"key_stat":"HP",
     "ability":{"main":"keen"},"isDismantlable":true},
    {"id":"ring_gold","name":"ring_gold","type":2,"rarity":1,"stats":{"HP":"12"},"key_stat":"HP",)"
                                                          R"("isDismantlable":true},
    {"id":"wolf","name":"wolf","type":3,"rarity":0,"stats":{"PetDamage":"3"},"key_stat":"PetDamage",)"
                                                          R"("isDismantlable":true},
    {"id":"charm","name":"charm","type":6,"rarity":1,"isDismantlable":true},
    {"id":"idol","name":"idol","type":4,"rarity":0,"isDismantlable":false},
    {"id":"card_sun_common","name":"card_sun","type":5,"rarity":0,"isDismantlable":true},
    {"id":"card_sun_rare","name":"card_sun","type":5,"rarity":2,"isDismantlable":true},
    {"id":"card_moon_common","name":"card_moon","type":5,"rarity":0,"isDismantlable":true}],
  "equipmentUpgrade":[
    {"type":0,"rarity":0,"level_bonus":1,"max_level":10},{"type":0,"rarity":1,"level_bonus":2,"max_level":3},
    {"type":1,"rarity":2,"level_bonus":2,"max_level":10},{"type":2,"rarity":0,"level_bonus":1,"max_level":10},
    {"type":3,"rarity":0,"level_bonus":1,"max_level":10}],
  "equipmentProgression":[
    {"level":1,"soft_price":0,"scroll_price":0},{"level":2,"soft_price":100,"scroll_price":1},
    {"level":3,"soft_price":200,"scroll_price":2},{"level":4,"soft_price":1000,"scroll_price":3}],
  "fusion":[{"from":"revolvers","to":"heavy"},{"from":"ring_half","to":"ring_gold"}]}]})";

// Reports as many advertisement upgrades as a test writes into remaining; with the default 0 there
// are none.
struct FakeAdvertisement : CL::Advertisement::IAdvertisementManager {
  int32_t CountAvailableAdsUpgrade() const override { return remaining; }
  int32_t remaining = 0;
};

// What outlives one start: the save store and the fakes.
struct Device {
  // The store is what carries progress from one world to the next. A world that is destroyed takes
  // its managers with it, but not what was saved here.
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  // Kept by its fake type so that a test can set its fields, for instance equipmentCharacteristic,
  // while a world is running; no event goes out when it does.
  std::shared_ptr<Battle::FakeTalents> talents = std::make_shared<Battle::FakeTalents>();
  std::shared_ptr<FakeAdvertisement> advertisement = std::make_shared<FakeAdvertisement>();
  // Not const here, though the services get it as const: a test can change a setting through the
  // device, and the managers that hold the config see the same object.
  std::shared_ptr<CL::Configurations::MainConfig> config = std::make_shared<CL::Configurations::MainConfig>();
};

// The constructor only wires the managers; Setup loads them. The two are separate so that a test
// can run the set-ups one by one, as the one for broken tables does to find which of them throws.
class EquipmentWorld {
 public:
  // The text is parsed while the members are initialised, so a temporary string is enough as an
  // argument.
  explicit EquipmentWorld(Device& device, std::string_view definitions = kEquipmentDefinitions)
      : definitions_(
            std::make_shared<const CL::Common::Definitions>(CL::Common::Definitions::FromJson(definitions))) {
    bus = std::make_shared<CL::Events::EventManager>();
    auto time = std::make_shared<CL::TimeManagement::SharedLogicTime>();
    // Locked to a constant, so nothing in these tests depends on when or how long they run.
    time->LockTime(1798372800000);
    auto clock = std::make_shared<CL::TimeManagement::TimeTool>(time, device.config, nullptr);
    CL::Container::ServiceCollection services;
    services.AddInstance<CL::StateLoading::IStateProvider>(device.store);
    services.AddInstance<CL::Events::EventManager>(bus);
    services.AddInstance<CL::ILog>(std::shared_ptr<CL::ILog>());
    services.AddInstance<CL::TimeManagement::TimeTool>(clock);
    services.AddInstance<const CL::Configurations::MainConfig>(device.config);
    // The common data is the only definitions table passed in; the other tables are null, as this
    // world has no heroes, chapters or battles to feed.
    services.AddInstance<CL::Defaults::DefsManager>(std::make_shared<CL::Defaults::DefsManager>(
        device.store, nullptr, bus, definitions_->Find<CL::Defaults::Data::CommonData>(), nullptr, nullptr,
        nullptr, nullptr));
    services.AddInstance<CL::Talents::ITalentManager>(
        std::static_pointer_cast<CL::Talents::ITalentManager>(device.talents));
    services.AddInstance<CL::Advertisement::IAdvertisementManager>(
        std::static_pointer_cast<CL::Advertisement::IAdvertisementManager>(device.advertisement));
    services.AddSingleton<CL::Rewards::RewardsManager>();
    services.AddSingleton<CL::Items::ItemsManager>();
    services.AddSingleton<CL::Inventory::InventoryManager>();
    services.AddSingleton<CL::Items::FreeResurrectionManager>();
    services.AddSingleton<CL::Currency::CurrencyManager>();
    services.AddSingleton<CL::Equipment::EquipmentManager>();
    services.AddSingleton<CL::Fusion::FusionManager>();
    services.AddSingleton<CL::Fusion::DeconstructManager>();
    provider = CL::Container::ServiceProvider::Build(services);
    // Four managers are fetched at once because tests may use them before or instead of Setup. The
    // merging and dismantling managers wait until Setup has loaded the others.
    items = provider->GetRequiredService<CL::Items::ItemsManager>();
    inventory = provider->GetRequiredService<CL::Inventory::InventoryManager>();
    currency = provider->GetRequiredService<CL::Currency::CurrencyManager>();
    equipment = provider->GetRequiredService<CL::Equipment::EquipmentManager>();
  }

  // The set-ups in descending set-up order, as the container runs them.
  void Setup() {
    items->Setup();
    // Must come before the equipment's set-up: the saved places name their items by unique ID, and
    // those are found among the entries the inventory has loaded.
    inventory->Setup();
    equipment->Setup();
    currency->Setup();
    provider->GetRequiredService<CL::Items::FreeResurrectionManager>()->Setup();
    // Fetched last, after the managers above are set up; fusion and deconstruct are null until
    // then.
    fusion = provider->GetRequiredService<CL::Fusion::FusionManager>();
    deconstruct = provider->GetRequiredService<CL::Fusion::DeconstructManager>();
  }

  // A new entry of the id at the level, with the inventory's notifications.
  EquipmentItemInfo Add(const std::string& id, int32_t level = 1) {
    return inventory->CreateEquipmentItemInfo(
        inventory->AddItem(CL::Inventory::InventoryItem(id, level), true).Equipment);
  }
  // A new entry worn in the first free place of its kind.
  EquipmentItemInfo Wear(const std::string& id, int32_t level = 1) {
    auto view = Add(id, level);
    EquipmentPlace place = EquipmentPlace::None;
    // EXPECT and not ASSERT, because gtest's fatal checks can't be used in a function that returns
    // a value. With no free place, as for a third ring, the test is marked failed, the place is
    // None and the code still goes on to Equip and return the view.
    EXPECT_TRUE(equipment->CanEquipment(view.Data->Kind(), place)) << id;
    equipment->Equip(view, place);
    return view;
  }
  [[nodiscard]] int64_t Soft() const { return currency->GetCurrencyAmount(CL::Currency::CurrencyType::Soft); }

  std::shared_ptr<CL::Events::EventManager> bus;
  std::shared_ptr<CL::Container::ServiceProvider> provider;
  std::shared_ptr<CL::Items::ItemsManager> items;
  std::shared_ptr<CL::Inventory::InventoryManager> inventory;
  std::shared_ptr<CL::Currency::CurrencyManager> currency;
  std::shared_ptr<CL::Equipment::EquipmentManager> equipment;
  // Set by Setup, not by the constructor, unlike the managers above; a test that runs single
  // set-ups finds these two null.
  std::shared_ptr<CL::Fusion::FusionManager> fusion;
  std::shared_ptr<CL::Fusion::DeconstructManager> deconstruct;

 private:
  std::shared_ptr<const CL::Common::Definitions> definitions_;
};

// Gives every test a world that is already set up, over a device of its own, so nothing saved in
// one test reaches another.
class EquipmentTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  EquipmentWorld& Start() {
    // The old world goes before the new one is built, so two sets of managers never work on the
    // same store at once. Called directly, without Restart, it begins again without saving first.
    world_.reset();
    world_ = std::make_unique<EquipmentWorld>(device);
    world_->Setup();
    return *world_;
  }
  // The next start of the game: what the store has saved is what the managers find.
  EquipmentWorld& Restart() {
    // Saved while the old managers still exist, then their registrations are dropped so that the
    // new ones can register in their place. The other order would leave nothing registered to
    // save.
    device.store->Save(false, {});
    device.store->registered.clear();
    return Start();
  }
  // The reference is good until the next Start or Restart, which destroys this world; take the one
  // they return instead.
  EquipmentWorld& World() { return *world_; }

  // Declared before world_, so it is destroyed after it: the managers never outlast the store and
  // fakes they were given.
  Device device;

 private:
  std::unique_ptr<EquipmentWorld> world_;
};

}  // namespace TW::RH::Tests::EquipmentTests
