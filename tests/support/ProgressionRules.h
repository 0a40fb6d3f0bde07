// One start of the rules layer's progression for tests: the rules container over a definitions text and
// a save store, with the wallet, items, inventory, rewards, the battle session and every progression
// manager, a locked game clock and a device UTC clock the test sets, and fakes for the daily restore,
// the battle pass and the shop. A new ProgressionRules over the same store is the next start.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Assembly/CoreLogicManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/EngineerManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsManager.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Energy/EnergyManager.h"
#include "CoreLogic/FortuneTeller/FortuneTellerManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/FreeResurrectionManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Meta/StageReward/StageRewardManager.h"
#include "CoreLogic/Meta/TimeReward/TimeRewardManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Roulette/RouletteManager.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/TaroCards/TaroCardsManager.h"
#include "TextStateProvider.h"

namespace TW::RH::Tests {

namespace Rules = TW::RH::CoreLogic;

// A small document for the progression rules. Energy: start 3, maximum 5, one unit per 600 s. Account
// thresholds 0/100/250 paying 20 and 25 hard. Talents: Strength 1-2 (opening at 0 and 3), Power 1
// (opening at 5), Recover 1 (disabled); prices at overall levels 0 to 3, 100 soft each. Stat upgrades:
// Attack levels 0-2 of 5 each (100 soft, hero levels 1, 1, 3). Mercenaries: a step of 60 s, caps of
// 120 offline and 60 online steps; "miner" (soft, 2 levels: power 5 for 300 soft, then 5 more for 600
// at hero level 2). Altar: open from hero level 5, multipliers 1, 2 and 1.5 (authored 1.25 reads 1.2),
// offline 180 / 240 minutes, online 90 / 120 steps, places 1, 1, 2. Engineer: stage 3, chapter_2 from
// its 3rd session, chapter_3 never, level "boss_1" excluded, 2 visits a day, chance 0.5. Fortune teller:
// 2 special wheels. Roulette: 100 soft, x1.5, 24 h, 2 video spins; common prizes. Tarot rows for
// common (2 copies, 100 soft), rare (3, 300), epic (last).
inline constexpr std::string_view kProgressionRulesDefinitions =
    R"({"container":[{
  "$type":"TW.RH.CoreLogic.Defaults.Data.CommonData",
  "commonAbilities":[{"id":"strength"},{"id":"toughness"}],
  "effects":[{"ability_id":"strength","kind":0,"parameters":{"multiplier":"0.2"}},
             {"ability_id":"toughness","kind":4,"parameters":{"multiplier":"0.5"}}],
  "stats":[],"shopSpawnsData":[],"enemies":[],"activeEffects":[],"abTestingData":[],
  "materials":[{"id":"scroll_weapon","name":"Material_scroll","icon":"icon_scroll","target":0}],
  "equipment":[{"id":"bow","name":"bow","type":0,"rarity":0},
    {"id":"sun_common","name":"sun","type":5,"rarity":0},{"id":"sun_rare","name":"sun","type":5,"rarity":2},
    {"id":"sun_epic","name":"sun","type":5,"rarity":3},
    {"id":"moon_common","name":"moon","type":5,"rarity":0},
    {"id":"star_common","name":"star","type":5,"rarity":0},
    {"id":"star_enchanted_legendary","name":"star","type":5,"rarity":6},
    {"id":"comet_rare","name":"comet","type":5,"rarity":2}],
  "randomItems":[],
  "energy":{"startEnergy":3,"maxRenewableEnergy":5,"energyRenewTime":600,"energyGoldCost":50,)"
    R"("energyGoldAmount":20,
            "energyADCount":3,"energyADAmount":5},
  "accountProgression":[{"id":"1","experience":0,"hard_currency_reward":0},
                        {"id":"2","experience":100,"hard_currency_reward":20},
                        {"id":"3","experience":250,"hard_currency_reward":25}],
  "talents":[
    {"id":"strength_1","type":"Strength","level":1,"required_Level":0,"enable":true,)"
    R"("parameters":{"max_health":"10"}},
    {"id":"strength_2","type":"Strength","level":2,"required_Level":3,"enable":true,)"
    R"("parameters":{"max_health":"25"}},
    {"id":"power_1","type":"Power","level":1,"required_Level":5,"enable":true,)"
    R"("parameters":{"attack_bonus":"3"}},
    {"id":"recover_1","type":"Recover","level":1,"required_Level":0,"enable":false,)"
    R"("parameters":{"healing_bonus":"1"}},
    {"id":"time_1","type":"TimeReward","level":1,"required_Level":0,"enable":true,
     "parameters":{"time_is_rewarded":"1","scroll_in_minute":"0.5","hero_pr_cur":"2"}},
    {"id":"time_2","type":"TimeReward","level":2,"required_Level":0,"enable":true,
     "parameters":{"time_is_rewarded":"2","scroll_in_minute":"1","hero_pr_cur":"3"}},
    {"id":"crit_1","type":"CriticalChance","level":1,"required_Level":0,"enable":true,
     "parameters":{"critical_chance_bonus":"5"}}],
  "talentsProgression":[{"id":"0","currency_type":"Soft","currency_cost":100},{"id":"1",)"
    R"("currency_type":"Soft","currency_cost":100},
                        {"id":"2","currency_type":"Soft","currency_cost":100},{"id":"3",)"
    R"("currency_type":"Hard","currency_cost":7}],
  "engineerData":{"_stage":3,"_excludedChaptersWithAttempts":{"chapter_2":3,"chapter_3":-1},)"
    R"("_appearencesAmount":2,
                  "_probability":0.5,"_abilitiesWithProbabilities":{"strength":1,"toughness":2,"unknown":1},
                  "_excludedLevels":["boss_1"]},
  "fortuneTeller":{"adMaxSpecialRewards":2},
  "rouletteCommonData":{"BasePrice":100,"PriceMultiplier":1.5,"ResetHours":24,"MaxAds":2},
  "rouletteRewardData":[{"Rarity":"Common","_weapon":{"bow":1},"_armor":{"SoftCurrency":10},)"
    R"("_ring":{"scroll_weapon":2},
                         "_pet":{"HardCurrency":1}}],
  "taroUpgradeData":[{"rareness":0,"cards_to_upgrade":2,"cost":100},{"rareness":2,"cards_to_upgrade":3,)"
    R"("cost":300},
                     {"rareness":3,"cards_to_upgrade":4,"cost":900}],
  "timerRewardSettings":{"min_take_time":600,"drop_period":60,"max_take_time":43200},
  "timeReward":[{"id":"scroll_weapon","weight":1}]},
 {"$type":"TW.RH.CoreLogic.BattleLogic.UpgradeStats.UpgradeStatsDataContainer",
  "statsData":[{"id":"attack","upgrade_type":"Attack","name":"Stat_attack",)"
    R"("description":"Stat_attack_info","format":"0",
                "currencyType":"Soft"},
               {"id":"health","upgrade_type":"Health","name":"Stat_health","currencyType":"Hard"}],
  "upgradeData":[{"id":"attack_2","upgrade_type":"Attack","level":2,"value":5,"cost":100,"hero_level":3},
                 {"id":"attack_0","upgrade_type":"Attack","level":0,"value":5,"cost":100,"hero_level":1},
                 {"id":"attack_1","upgrade_type":"Attack","level":1,"value":5,"cost":100,"hero_level":1},
                 {"id":"health_0","upgrade_type":"Health","level":0,"value":20,"cost":3,"hero_level":1}]},
 {"$type":"TW.RH.CoreLogic.Mercenary.Data.MercenaryDataContainer",
  "mercenarySettings":{"currency_changed_message":"mercenary_collect","time_delay":60,)"
    R"("max_offline_duration":120,
                       "max_online_duration":60},
  "mercenaryCommonData":[{"id":"miner","mercenary_type":"miner","_currencyType":"Soft","_maxLevel":2,)"
    R"("_chapterId":"chapter_1",
                          "blood_essence_for_rv":5},
                         {"id":"herbalist","mercenary_type":"herbalist","_currencyType":"HeroProgress",)"
    R"("_maxLevel":1,
                          "_chapterId":"chapter_1"}],
  "mercenariesData":[{"id":"miner_0","mercenary_type":"miner","level":0,"collectPower":5,)"
    R"("_currencyCost":{"Soft":300},
                      "hero_level":1,"patrolman_damage":4},
                     {"id":"miner_1","mercenary_type":"miner","level":1,"collectPower":5,)"
    R"("_currencyCost":{"Soft":600},
                      "hero_level":2,"patrolman_damage":6},
                     {"id":"herbalist_0","mercenary_type":"herbalist","level":0,"collectPower":1,)"
    R"("_currencyCost":{"Soft":100},
                      "hero_level":1,"patrolman_damage":1}],
  "altarCommonData":{"defaultAltarRewardMultiplier":1,"rvAltarRewardMultiplier":2,)"
    R"("rvAltarBannerMultiplier":1.25,
                     "bannerTimer":3600,"heroLevel":5},
  "altarUpgradeData":[{"id":"off_0","upgradeType":"OfflineTimer","upgradeLevel":0,"upgradeValue":180},
                      {"id":"off_1","upgradeType":"OfflineTimer","upgradeLevel":1,"upgradeValue":240,)"
    R"("cost":50},
                      {"id":"on_0","upgradeType":"OnlineTimer","upgradeLevel":0,"upgradeValue":90},
                      {"id":"on_1","upgradeType":"OnlineTimer","upgradeLevel":1,"upgradeValue":120,"cost":50},
                      {"id":"roster_0","upgradeType":"Roster","upgradeLevel":0,"upgradeValue":1},
                      {"id":"roster_1","upgradeType":"Roster","upgradeLevel":1,"upgradeValue":1,"cost":40},
                      {"id":"roster_2","upgradeType":"Roster","upgradeLevel":2,"upgradeValue":2,)"
    R"("cost":80}]}]})";

// Lets a test decide when the day is restored: the signal goes out when Restore is called,
// whatever the clocks say. Moving the device's time past midnight does not raise it.
class FakeDay : public Rules::TimeManagement::IDayRestored {
 public:
  TW::RH::Common::Signal<>& DayRestoredSignal() override { return signal; }
  void Restore() { signal.Emit(); }
  TW::RH::Common::Signal<> signal;
};

// Answers the managers' questions about the battle pass from three plain fields. They are read on
// each call, so a test can change one while the rules are running, and the same object serves the
// next start.
class FakeBattlePass : public Rules::BattlePass::IBattlePassFeatures {
 public:
  // The out value is written even when the answer is false. With energyMax at 8 it gives true and
  // 8; with the default 0 it gives false and 0, so a caller must go by the return value.
  bool TryGetEnergyMaxValue(int32_t& maxValue) const override {
    maxValue = energyMax;
    return energyMax > 0;
  }
  // There is no return value to say whether a bonus applies; the default writes 0.
  void TryGetAccountExperienceIncreaseProb(float& value) const override { value = experienceBonus; }
  [[nodiscard]] bool IsBattleMasterAdsDisabled() const override { return battleMasterNoAds; }

  // Zero or less means that the pass gives no energy maximum.
  int32_t energyMax = 0;
  float experienceBonus = 0.0f;
  bool battleMasterNoAds = false;
};

// Counts purchases without a real shop. The count belongs to the device, so it carries over to the
// next start, where a fresh set of managers finds the old total.
class FakeShopPurchases : public Rules::Shop::IShopPurchases {
 public:
  [[nodiscard]] int32_t TotalPurchasesCount() const override { return purchases; }
  TW::RH::Common::Signal<>& OnPurchased() override { return purchased; }
  void Purchase() {
    // Raised before the signal, so a listener that asks for the total already sees this purchase:
    // the first one reads 1, not 0.
    ++purchases;
    purchased.Emit();
  }
  int32_t purchases = 0;
  TW::RH::Common::Signal<> purchased;
};

// The clocks and fakes outlive the starts, as the device and the other services do.
struct ProgressionDevice {
  ProgressionDevice() { gameTime->LockTime(1798372800000); }  // 2026-12-27 12:00 UTC
  // Moves the locked game clock and the device's UTC clock together, so that they agree. A test
  // that needs them to differ, as when a player changes the device's time, writes utcNow alone
  // afterwards.
  void SetNow(int64_t milliseconds) {
    gameTime->LockTime(milliseconds);
    utcNow = milliseconds;
  }
  // Counts from the game clock and not from utcNow, so a difference set between the two is gone
  // after the call. Advance(600000) moves both to ten minutes past the game clock's time, the
  // renewal time of one energy unit in the document above.
  void Advance(int64_t milliseconds) { SetNow(gameTime->GetTimeStamp() + milliseconds); }
  [[nodiscard]] int64_t Now() const { return gameTime->GetTimeStamp(); }

  // Shared with the time tool of each start, so locking a new time here reaches managers that are
  // already running.
  std::shared_ptr<Rules::TimeManagement::SharedLogicTime> gameTime =
      std::make_shared<Rules::TimeManagement::SharedLogicTime>();
  // Must begin at the time locked in the constructor, or the two clocks would disagree before a
  // test has touched them.
  int64_t utcNow = 1798372800000;
  std::shared_ptr<FakeDay> day = std::make_shared<FakeDay>();
  std::shared_ptr<FakeBattlePass> battlePass = std::make_shared<FakeBattlePass>();
  std::shared_ptr<FakeShopPurchases> shop = std::make_shared<FakeShopPurchases>();
  // Null unless the test sets it. It is copied into the settings when the rules start, so
  // assigning it later has no effect until the next start.
  std::shared_ptr<Rules::Advertisement::IAdvertisementProvider> ads;
};

// Has the signature an Assembly takes, so it can be handed over by address. Where two types are
// given, the second is the interface the manager is also registered with; tests fetch by the
// concrete class, as Wallet does.
inline void RegisterProgressionManagers(Rules::Container::ServiceCollection& services) {
  using namespace TW::RH::CoreLogic;
  services.AddSingleton<TaroCards::TaroCardsManager>();
  services.AddSingleton<Roulette::RouletteManager>();
  services.AddSingleton<BattleLogic::UpgradeStats::UpgradeStatsManager,
                        BattleLogic::UpgradeStats::IUpgradeStatsManager>();
  services.AddSingleton<Talents::TalentManager, Talents::ITalentManager>();
  services.AddSingleton<Meta::StageReward::StageRewardManager>();
  services.AddSingleton<Rewards::RewardsManager>();
  services.AddSingleton<FortuneTeller::FortuneTellerManager>();
  services.AddSingleton<BattleLogic::EngineerManager>();
  services.AddSingleton<Meta::TimeReward::TimeRewardManager>();
  services.AddSingleton<BattleLogic::Mercenary::MercenaryManager>();
  services.AddSingleton<Items::ItemsManager>();
  services.AddSingleton<Inventory::InventoryManager>();
  services.AddSingleton<Items::FreeResurrectionManager>();
  services.AddSingleton<Energy::EnergyManager, Energy::IEnergyManager>();
  services.AddSingleton<Currency::CurrencyManager, Currency::ICurrencyManager>();
  // Built by a factory because the last argument is made from the provider itself. It gets a weak
  // pointer: the provider holds this singleton, and a strong one back would be a cycle that keeps
  // both alive after the rules are dropped.
  services.AddSingleton<BattleLogic::BattleManager, BattleLogic::IBattleManager>(
      [](Container::ServiceProvider& provider) {
        return std::make_shared<BattleLogic::BattleManager>(
            provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
            provider.GetRequiredService<TW::RH::CoreLogic::Events::EventManager>(),
            provider.GetRequiredService<Currency::CurrencyManager>(),
            BattleLogic::BattleManager::Services::From(provider.weak_from_this()));
      });
  services.AddSingleton<BattleLogic::UpgradeStats::UpgradeShopManager>();
  // A factory for the same reason as the battle manager's. The log is asked for with GetService
  // here, while the battle manager requires one.
  services.AddSingleton<Advertisement::AdvertisementManager>([](Container::ServiceProvider& provider) {
    return std::make_shared<Advertisement::AdvertisementManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetService<ILog>(),
        provider.GetRequiredService<TW::RH::CoreLogic::Events::EventManager>(),
        Advertisement::AdvertisementManager::Services::From(provider.weak_from_this()));
  });
  services.AddSingleton<Account::AccountManager, Account::IAccountManager>();
  services.AddSingleton<ShopSpawn::ShopSpawnsManager>();
}

// One start of the rules container over `definitions`: the progression's managers, then `more`, with the
// device's clocks and fakes. The bus is the test's, so that it can listen before the managers start.
inline std::unique_ptr<Rules::Container::CoreLogicManager> StartProgressionRules(
    std::shared_ptr<const Rules::Common::Definitions> definitions,
    std::shared_ptr<Rules::StateLoading::IStateProvider> store, ProgressionDevice& device,
    std::shared_ptr<Rules::Events::EventManager> bus, std::vector<const Rules::Container::Assembly*> more) {
  using namespace TW::RH::CoreLogic;
  // Static because the settings keep its address and not a copy; it holds nothing of a particular
  // start, so all of them can share it.
  static const Container::Assembly kAssembly{"Progression", &RegisterProgressionManagers};
  Container::CoreLogicSettings settings;
  settings.Assemblies = {&kAssembly};
  // A test's own assemblies come after the progression's. The list holds bare pointers, so each
  // assembly must outlive this call at the least.
  settings.Assemblies.insert(settings.Assemblies.end(), more.begin(), more.end());
  // Copied and not moved, since the definitions manager below takes the same store.
  settings.StateProvider = store;
  settings.AllData = definitions;
  settings.Config = std::make_shared<Configurations::MainConfig>();
  // Reads the device's game clock through the shared pointer, and shares its configuration with
  // the settings.
  settings.Time = std::make_shared<TimeManagement::TimeTool>(device.gameTime, settings.Config, nullptr);
  settings.EventManager = bus;
  settings.AdsProvider = device.ads;
  // Services made by hand, passed beside the settings and not through an assembly.
  Container::ServiceCollection fakes;
  // Takes the common data out of the same definitions that the settings carry, so both views of
  // the document agree. The definitions are dereferenced here and must not be null.
  fakes.AddInstance<Defaults::DefsManager>(std::make_shared<Defaults::DefsManager>(
      store, nullptr, bus, definitions->Find<Defaults::Data::CommonData>(), nullptr, nullptr, nullptr,
      nullptr));
  // Captures the device by reference and reads utcNow at each call, so SetNow is seen at once by
  // running managers. The device must therefore outlive the container.
  fakes.AddInstance<TimeManagement::SystemClock>(
      std::make_shared<TimeManagement::SystemClock>([&device] { return device.utcNow; }));
  // The device's own objects and not copies: the test keeps hold of them and can raise a signal or
  // change a field after the start.
  fakes.AddInstance<TimeManagement::IDayRestored>(device.day);
  fakes.AddInstance<BattlePass::IBattlePassFeatures>(device.battlePass);
  fakes.AddInstance<Shop::IShopPurchases>(device.shop);
  // The settings are moved from here and must not be used below.
  auto core = std::make_unique<Container::CoreLogicManager>(std::move(settings), fakes);
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in a
  // function that returns one. Setup therefore still runs after a failure.
  EXPECT_FALSE(core->FailedToGetManagerServices);
  // Kept apart from construction, so the check above comes before the managers are set up.
  core->SetupManagers();
  return core;
}

// Owns one start: the bus, the container and the parsed definitions. The constructor both makes
// the bus and sets the managers up, so what they send during setup is over before a test can
// listen on `bus`. A test that needs those events calls StartProgressionRules with a bus of its
// own.
class ProgressionRules {
 public:
  // `extra`: more managers of a test, registered after the progression's.
  ProgressionRules(std::string_view definitions, std::shared_ptr<Rules::StateLoading::IStateProvider> store,
                   ProgressionDevice& device, const Rules::Container::Assembly* extra = nullptr)
      : bus(std::make_shared<Rules::Events::EventManager>()),
        definitions_(std::make_shared<const Rules::Common::Definitions>(
            Rules::Common::Definitions::FromJson(definitions))) {
    // Stays empty without `extra`, which leaves the progression's managers alone in the container.
    std::vector<const Rules::Container::Assembly*> more;
    if (extra != nullptr) more.push_back(extra);
    // Assigned in the body, when the initialiser list has already made the bus and parsed the
    // definitions that the start needs.
    core = StartProgressionRules(definitions_, std::move(store), device, bus, std::move(more));
  }

  // Returns a shared pointer. A test that keeps it past the next Start holds a manager of the old
  // container, not the new one, so fetch again after each start.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> Get() const {
    return core->GetServiceProvider()->GetRequiredService<T>();
  }
  // The temporary pointer ends with the statement; the reference stays good because the container
  // holds the singleton. Do not keep it across a Start or Restart.
  [[nodiscard]] Rules::Currency::CurrencyManager& Wallet() const {
    return *Get<Rules::Currency::CurrencyManager>();
  }
  // The hero's level in the session record, which gates the purchases.
  void SetHeroLevel(int32_t level) const {
    // Writes the record directly, without earning the level through play. The whole progression
    // value is replaced, so its other field goes back to zero. SetHeroLevel(5), for example,
    // reaches the level at which the document opens the altar.
    auto& state = *Get<Rules::BattleLogic::BattleManager>()->State();
    state.ProgressionState = Rules::Characters::ProgressionState{0.0f, level};
  }

  std::shared_ptr<Rules::Events::EventManager> bus;
  std::unique_ptr<Rules::Container::CoreLogicManager> core;

 private:
  std::shared_ptr<const Rules::Common::Definitions> definitions_;
};

// A test over one device and one save: Start is a start of the game, Restart the next one over what the
// store saved.
class ProgressionRulesTest : public ::testing::Test {
 protected:
  // Does not save first; Restart does. The returned reference is good until the next Start or
  // Restart, which destroys the object behind it.
  ProgressionRules& Start(std::string_view definitions = kProgressionRulesDefinitions) {
    // Dropped before the new one is built. Assigning alone would construct the second container
    // while the first was still alive, with both on the same store and device.
    rules_.reset();
    rules_ = std::make_unique<ProgressionRules>(definitions, store, device, extra_);
    return *rules_;
  }
  // Another definitions text may be passed, to load an existing save under changed rules.
  ProgressionRules& Restart(std::string_view definitions = kProgressionRulesDefinitions) {
    // Saved while the old managers still exist, since the steps below drop them and then the
    // store's registrations.
    store->Save(false, {});
    rules_.reset();
    // Emptied between the two starts: the old managers are gone and the new ones have yet to be
    // made, so nothing registered by the old start is left in the store.
    store->registered.clear();
    return Start(definitions);
  }

  // Declared ahead of rules_, so it is destroyed after the container whose clock refers to it.
  ProgressionDevice device;
  // One store for the whole test, which is how a save passes from one start to the next.
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  // More managers for every start of the test; none by default.
  const Rules::Container::Assembly* extra_ = nullptr;

 private:
  // The last member, so it is destroyed first, while the device and the store still exist.
  std::unique_ptr<ProgressionRules> rules_;
};

}  // namespace TW::RH::Tests
