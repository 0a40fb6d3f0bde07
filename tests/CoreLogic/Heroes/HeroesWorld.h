// A small world of the heroes for tests: the real wallet, heroes, skins, battle session (read for its
// level) and local store over a short definitions text and a text save store, with a fake chapters
// manager whose progress the test sets.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/ScriptedStore.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "TextStateProvider.h"

namespace TW::RH::Tests::HeroesTests {

namespace CL = TW::RH::CoreLogic;
using CL::Heroes::HeroPriceKind;
using CL::Stats::Stat;

// Heroes: knight (the default, free), ranger (chapter_1 after 5 stages), mage (500 soft), rogue (20
// hard), bard (the store), monk (battle level 4), ghost (an unknown price kind), nomad (no price).
// Level rows 1..4. Effects: knight level 1 Damage +10 for himself; knight level 2 Damage +10 % for all;
// mage level 1 HP +5 %... for himself; ranger level 1 Damage +10 % for all. Skins: two per knight and
// ranger (default and a store skin), one for mage.
inline constexpr std::string_view kHeroesDefinitions = R"({"container":[
 {"$type":"TW.RH.CoreLogic.Defaults.Data.CommonData","commonAbilities":[],"effects":[],"stats":[],)"
                                                       R"("shopSpawnsData":[],
  "enemies":[],"activeEffects":[],"abTestingData":[],"randomItems":[],"materials":[],"equipment":[]},
 {"$type":"TW.RH.CoreLogic.Heroes.Data.HeroesData",
  "defaultData":{"defaultHero":"knight"},
  "heroStats":[
    {"id":"knight","defaultAbility":"guard","defaultSkin":"knight_default","stats":{"damage":100,"HP":50.7},
     "equipments":{"sword":1,"shield":2}},
    {"id":"ranger","defaultSkin":"ranger_default","stats":{"Damage":100,"HP":40}},
    {"id":"mage","defaultSkin":"mage_default","stats":{"Damage":80,"HP":30}},
    {"id":"rogue","defaultSkin":"rogue_default","stats":{"Damage":90}},
    {"id":"bard","defaultSkin":"bard_default","stats":{}},
    {"id":"monk","defaultSkin":"monk_default","stats":{}},
    {"id":"ghost","defaultSkin":"ghost_default","stats":{}},
    {"id":"nomad","defaultSkin":"nomad_default","stats":{}}],
  "priceData":[
    {"id":"knight","priceKind":1},
    {"id":"ranger","priceKind":2,"openingChapter":"chapter_1","openingStage":5},
    {"id":"mage","priceKind":3,"inGameCurrencyPrice":500},
    {"id":"rogue","priceKind":"Hard","inGameCurrencyPrice":20},
    {"id":"bard","priceKind":5,"store_id":"hero_bard"},
    {"id":"monk","priceKind":6,"openingLevel":4},
    {"id":"ghost","priceKind":0}],
  "heroProgress":[
    {"id":"knight","level":1,"target":1,"stat":14,"valueKind":0,"value":10},
    {"id":"knight","level":2,"target":2,"stat":14,"valueKind":1,"value":0.1},
    {"id":"knight","level":3,"target":0,"stat":14,"valueKind":0,"value":1000},
    {"id":"ranger","level":1,"target":2,"stat":14,"valueKind":1,"value":0.1},
    {"id":"mage","level":1,"target":1,"stat":0,"valueKind":1,"value":0.05},
    {"id":"rogue","level":1,"target":1,"stat":0,"valueKind":0,"value":1},
    {"id":"bard","level":1,"target":1,"stat":0,"valueKind":0,"value":1},
    {"id":"monk","level":1,"target":1,"stat":0,"valueKind":0,"value":1}],
  "heroesProgress":[
    {"level":1,"softCurrencyPrice":0,"progressCurrencyPrice":0,"hp":1,"damage":2},
    {"level":2,"softCurrencyPrice":100,"progressCurrencyPrice":10,"hp":10,"damage":3},
    {"level":3,"softCurrencyPrice":200,"progressCurrencyPrice":20,"hp":100,"damage":4},
    {"level":4,"softCurrencyPrice":300,"progressCurrencyPrice":30,"hp":1000,"damage":5}]},
 {"$type":"TW.RH.CoreLogic.Heroes.Data.SkinsCommonData","skins":[
    {"id":"knight_default","targetHeroId":"knight"},
    {"id":"knight_gold","store_id":"skin_knight_gold","targetHeroId":"knight"},
    {"id":"ranger_default","targetHeroId":"ranger"},
    {"id":"ranger_night","store_id":"skin_ranger_night","targetHeroId":"ranger"},
    {"id":"mage_default","targetHeroId":"mage"}]}]})";

// Stands in for chapter progress: tests write the map directly, and the ranger's price is judged
// against it.
class FakeChapters : public CL::Chapters::IChaptersManager {
 public:
  // Never calls the callback, so code that waits for battle data would not go on in this world.
  void GenerateBattleDataAsync(const std::string&, BattleDataCallback) override {}
  // A chapter is open as soon as it has an entry, even one with 0 stages.
  bool IsChapterLocked(const std::string& chapterId) const override { return !completed.contains(chapterId); }
  int32_t GetChapterCompletedStages(const std::string& chapterId) const override {
    const auto it = completed.find(chapterId);
    // Uses find, not the index operator, so that a query adds no entry and thereby opens no
    // chapter.
    return it == completed.end() ? 0 : it->second;
  }
  void ChapterPassedToStage(const std::string& chapterId, int32_t count) override {
    // Progress never goes back: with 4 stored, a count of 3 leaves 4. A chapter without an entry
    // starts from 0 and is unlocked by this call.
    completed[chapterId] = std::max(completed[chapterId], count);
  }
  std::map<std::string, int32_t> completed;
};

// Every bus record of the heroes, in the order raised.
class HeroesJournal : public CL::Events::Receiver {
 public:
  // A handler must be subscribed here to be heard; an event without one leaves no line, so an
  // empty journal proves silence only for these nine kinds.
  explicit HeroesJournal(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&HeroesJournal::OnBought>(this);
    bus.SubscribeTo<&HeroesJournal::OnRefused>(this);
    bus.SubscribeTo<&HeroesJournal::OnChanged>(this);
    bus.SubscribeTo<&HeroesJournal::OnUpgraded>(this);
    bus.SubscribeTo<&HeroesJournal::OnStats>(this);
    bus.SubscribeTo<&HeroesJournal::OnStore>(this);
    bus.SubscribeTo<&HeroesJournal::OnSkinBought>(this);
    bus.SubscribeTo<&HeroesJournal::OnSkinChanged>(this);
    bus.SubscribeTo<&HeroesJournal::OnSkinDiscovered>(this);
  }
  // Tests compare the whole list and may clear it between steps.
  std::vector<std::string> lines;

 private:
  void OnBought(const CL::Heroes::Events::HeroBoughtEvent& e) { lines.push_back("bought " + e.HeroId); }
  void OnRefused(const CL::Heroes::Events::HeroBuyingRefusedEvent& e) {
    // The event may carry no price data; the placeholder text keeps that case distinct from a
    // refusal that names a hero.
    lines.push_back("refused " + (e.PriceData ? e.PriceData->ID() : std::string("without price")));
  }
  void OnChanged(const CL::Heroes::Events::HeroChangedEvent& e) { lines.push_back("changed " + e.HeroId); }
  void OnUpgraded(const CL::Heroes::Events::HeroUpgradedEvent& e) {
    // The numbers are the level reached, then the soft price and the progress price: "upgraded
    // knight 2 100 10".
    lines.push_back("upgraded " + e.HeroId + " " + std::to_string(e.HeroLevel) + " " +
                    std::to_string(e.SoftPrice) + " " + std::to_string(e.HeroProgressPrice));
  }
  void OnStats(const CL::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent& e) {
    // The cast to int keeps the text short and drops any fraction, so a change smaller than one
    // would read as 0.
    lines.push_back("stats " + std::string(TW::RH::Common::EnumToString(e.Type)) + " " +
                    std::to_string(static_cast<int>(e.Value)) + " " + std::to_string(e.Level));
  }
  void OnStore(const CL::Shop::Events::BoughtHardInStoreEvent& e) {
    lines.push_back("store " + std::string(TW::RH::Common::EnumToString(e.Kind)));
  }
  void OnSkinBought(const CL::Heroes::Events::SkinBoughtEvent& e) {
    // A failed purchase raises the same event, so the flag is part of the text.
    lines.push_back("skin bought " + e.HeroId + " " + e.SkinId + (e.IsSuccess ? " true" : " false"));
  }
  // The line does not tell which skin was chosen; a test that cares has to ask the heroes manager.
  void OnSkinChanged(const CL::Heroes::Events::SkinChangedEvent&) { lines.push_back("skin changed"); }
  void OnSkinDiscovered(const CL::Heroes::Events::SkinDiscoveredEvent& e) {
    lines.push_back("skin seen " + e.Id);
  }
};

// What outlives one start.
struct Device {
  // Holds the saved texts that a later world loads from.
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  // Progress set by a test stays here across restarts, without passing through the save.
  std::shared_ptr<FakeChapters> chapters = std::make_shared<FakeChapters>();
  // Keeps unanswered purchases even after the world that started them is destroyed.
  std::shared_ptr<ScriptedStore> iap = std::make_shared<ScriptedStore>();
};

// One start of the game: the constructor wires the services and resolves the managers, and Setup
// must follow before a test uses them. Members are released in reverse order of declaration,
// managers before the provider, then the journal and the bus last, so keep the bus and the journal
// at the top.
class HeroesWorld {
 public:
  explicit HeroesWorld(Device& device, std::string_view definitions = kHeroesDefinitions)
      : definitions_(
            std::make_shared<const CL::Common::Definitions>(CL::Common::Definitions::FromJson(definitions))) {
    bus = std::make_shared<CL::Events::EventManager>();
    // Subscribes before any manager is created, so events raised during their construction or
    // setup are recorded too.
    journal = std::make_unique<HeroesJournal>(*bus);
    auto time = std::make_shared<CL::TimeManagement::SharedLogicTime>();
    // Every start gets the same locked time, so results do not hang on when the test runs.
    time->LockTime(1798372800000);
    auto clock = std::make_shared<CL::TimeManagement::TimeTool>(
        time, std::make_shared<CL::Configurations::MainConfig>(), nullptr);
    CL::Container::ServiceCollection services;
    services.AddInstance<CL::StateLoading::IStateProvider>(device.store);
    services.AddInstance<CL::Events::EventManager>(bus);
    // The log is registered as a null pointer, so no logger is behind it.
    services.AddInstance<CL::ILog>(std::shared_ptr<CL::ILog>());
    services.AddInstance<CL::TimeManagement::TimeTool>(clock);
    // Only the store, the bus and the common data are supplied; the remaining dependencies are
    // null, so a test that needs them must extend this call.
    services.AddInstance<CL::Defaults::DefsManager>(std::make_shared<CL::Defaults::DefsManager>(
        device.store, nullptr, bus, definitions_->Find<CL::Defaults::Data::CommonData>(), nullptr, nullptr,
        nullptr, nullptr));
    services.AddInstance<const CL::Heroes::Data::HeroesData>(
        definitions_->Find<CL::Heroes::Data::HeroesData>());
    services.AddInstance<const CL::Heroes::Data::SkinsCommonData>(
        definitions_->Find<CL::Heroes::Data::SkinsCommonData>());
    // These two come from the device, so a new world meets the same chapter progress and the same
    // pending purchases as the last.
    services.AddInstance<CL::Chapters::IChaptersManager>(device.chapters);
    services.AddInstance<CL::Shop::IIapManager>(device.iap);
    services.AddSingleton<CL::Currency::CurrencyManager>();
    services.AddSingleton<CL::Heroes::HeroesManager>();
    services.AddSingleton<CL::Heroes::HeroesSkinsManager>();
    // Needs a factory because one argument is null and another is built from the provider itself.
    // The provider is handed over as a weak pointer: it holds this manager, so a strong one kept
    // in return would form a cycle and neither would be freed.
    services.AddSingleton<CL::BattleLogic::BattleManager>([](CL::Container::ServiceProvider& p) {
      return std::make_shared<CL::BattleLogic::BattleManager>(
          p.GetRequiredService<CL::StateLoading::IStateProvider>(), nullptr,
          p.GetRequiredService<CL::Events::EventManager>(),
          p.GetRequiredService<CL::Currency::CurrencyManager>(),
          CL::BattleLogic::BattleManager::Services::From(p.weak_from_this()));
    });
    provider = CL::Container::ServiceProvider::Build(services);
    currency = provider->GetRequiredService<CL::Currency::CurrencyManager>();
    heroes = provider->GetRequiredService<CL::Heroes::HeroesManager>();
    skins = provider->GetRequiredService<CL::Heroes::HeroesSkinsManager>();
    battle = provider->GetRequiredService<CL::BattleLogic::BattleManager>();
  }

  // Separate from the constructor so that all four managers exist before the first of them is set
  // up.
  void Setup() {
    heroes->Setup();
    currency->Setup();
    battle->Setup();
    skins->Setup();
  }

  // The level of the battle level track.
  void SetBattleLevel(int32_t level) {
    // Replaces the whole progression state at once instead of earning the level, so the level may
    // go up or down freely between calls.
    battle->State()->ProgressionState = CL::Characters::ProgressionState{0.0f, level};
  }
  // Adds to the balances and does not set them, so repeated calls accumulate. Mind the order:
  // progress comes second and hard third, so Fund(0, 0, 20) gives 20 hard.
  void Fund(int64_t soft, int64_t heroProgress = 0, int64_t hard = 0) {
    currency->AddCurrencyAmount(CL::Currency::CurrencyType::Soft, soft);
    currency->AddCurrencyAmount(CL::Currency::CurrencyType::HeroProgress, heroProgress);
    currency->AddCurrencyAmount(CL::Currency::CurrencyType::Hard, hard);
  }
  [[nodiscard]] bool Owns(const std::string& hero) const {
    const auto* state = heroes->GetHeroState(hero);
    // An unknown id has no state and counts as not owned.
    return state && state->IsBought;
  }

  std::shared_ptr<CL::Events::EventManager> bus;
  std::unique_ptr<HeroesJournal> journal;
  std::shared_ptr<CL::Container::ServiceProvider> provider;
  std::shared_ptr<CL::Currency::CurrencyManager> currency;
  std::shared_ptr<CL::Heroes::HeroesManager> heroes;
  std::shared_ptr<CL::Heroes::HeroesSkinsManager> skins;
  std::shared_ptr<CL::BattleLogic::BattleManager> battle;

 private:
  std::shared_ptr<const CL::Common::Definitions> definitions_;
};

// Keeps the device for the whole test and swaps the world on it. Start alone is a new run without
// saving, while Restart saves first and so carries progress over.
class HeroesTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  HeroesWorld& Start() {
    // Destroys the old world before the new one is built. Assignment alone would construct the new
    // one first, and for a moment both would share the same store and bus-side services of the
    // device.
    world_.reset();
    world_ = std::make_unique<HeroesWorld>(device);
    world_->Setup();
    return *world_;
  }
  HeroesWorld& Restart() {
    // Saves while the old managers are still alive, then empties the store's registrations so that
    // those of the old world do not mix with the ones the next world makes.
    device.store->Save(false, {});
    device.store->registered.clear();
    return Start();
  }
  // The reference is valid until the next Start or Restart.
  HeroesWorld& World() { return *world_; }
  // Belongs to the current world, so after a restart it shows a new journal without the earlier
  // lines.
  std::vector<std::string>& Lines() { return world_->journal->lines; }

  Device device;

 private:
  // Declared after the device, hence destroyed before it at the end of a test.
  std::unique_ptr<HeroesWorld> world_;
};

}  // namespace TW::RH::Tests::HeroesTests
