// One start of the game as far as the battle session goes: the real session, wallet, items, abilities,
// active effects and characteristics over a short definitions text and a text save store, with fakes for
// the chapters, the tutorial and the hero, equipment, talent and upgrade sources.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleSessionServices.h"
#include "CoreLogic/BattleTestBed.h"
#include "CoreLogic/Chapters/ChaptersData.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "TextStateProvider.h"

namespace TW::RH::Tests::Session {

namespace CL = TW::RH::CoreLogic;
using CL::BattleLogic::AbilityHolder;
using CL::BattleLogic::BattleManager;

// "strength" adds 20 % damage (taken at most twice); "iron_skin" is the hero's default ability;
// "keen_edge" comes with the sword; "tarot_fool" is a tarot card. Materials: scroll_weapon (the unlock key
// "weapon_scrolls" opens at level 5). A revival costs 30 hard, two a day for an advert. The angel offers
// strength, then iron_skin ("plague" sits in a slot he does not use); the demon keen_edge, paid with
// "decrease_maxHP"; the engineer comes after every normal stage with keen_edge.
// The rise shield is authored here as a timed effect of a kind that is built, so that its application
// can be seen. Pets: the owl (half the hero's damage plus 10.7, faster, with its own critical hits) and
// the cat (3.9); "pack_bond" is aimed at the pets; "plague", aimed at enemies, and "pack_bond"
// have single-use parts (a burn granted to the enemies, a heal). The HUD's gated buttons open at levels 2,
// 3, 4 and 6, as in the game's own content, so a new hero's HUD announces none.
// In chapter_1 "mob_a" gives 10 experience (level 2 of the track) and always drops two scrolls; "ghost"
// is known only to the common table and "imp" only to the chapter.
inline constexpr std::string_view kSessionDefinitions = R"({"container":[{
  "$type":"TW.RH.CoreLogic.Defaults.Data.CommonData",
  "commonAbilities":[
    {"id":"strength","open_chapter_id":"chapter_1","stackable":2,"target":0,"name":"Ability_strength"},
    {"id":"iron_skin","open_chapter_id":"chapter_1","target":0},
    {"id":"keen_edge","open_chapter_id":"chapter_1","target":0},
    {"id":"plague","open_chapter_id":"chapter_1","target":1},
    {"id":"decrease_maxHP","target":0},
    {"id":"pack_bond","target":2}],
  "effects":[
    {"ability_id":"strength","kind":0,"parameters":{"multiplier":"0.2"}},
    {"ability_id":"iron_skin","kind":0,"parameters":{"multiplier":"0.1"}},
    {"ability_id":"keen_edge","kind":0,"parameters":{"multiplier":"0.3"}},
    {"ability_id":"plague","kind":0,"parameters":{"multiplier":"0.3"}},
    {"ability_id":"decrease_maxHP","kind":5,"parameters":{"multiplier":"0.1"}},
    {"ability_id":"pack_bond","kind":0,"parameters":{"multiplier":"0.5"}},
    {"ability_id":"plague","kind":23,"single_use":true,"parameters":{"effect_type":"burn"}},
    {"ability_id":"pack_bond","kind":2,"single_use":true,"parameters":{"multiplier":"0.2"}}],
  "stats":[{"stat":"DamageBonus","defaultValue":1},{"stat":"HPBonus","defaultValue":1}],
  "shopSpawnsData":[],"abTestingData":[],"randomItems":[],
  "mobsTagsData":[{"tag":"beast","resistance":{"poison":0.3},"weakness":{"fire":0.2}}],
  "enemies":[{"id":"mob_a","kind_1":0,"kind_2":3,"tag":["beast"]},{"id":"enemy_slime","tag":["slime"]},)"
                                                        R"({"id":"ghost"}],
  "activeEffects":[{"id":"damage_defence_single_use","type":0,"parameters":{"multiplier":"0",)"
                                                        R"("frequency":"1","duration":"2"}},
    {"id":"burn","type":0,"parameters":{"multiplier":"0.2","frequency":"1","duration":"3"}},
    {"id":"ice","type":3,"parameters":{"multiplier":"0.15","frequency":"1","duration":"3"}},
    {"id":"bolt","type":1,"parameters":{"multiplier":"0.5"}},
    {"id":"passive_freeze","type":15,"parameters":{"duration_ordinary":"2","duration_boss":"1",)"
                                                        R"("defence_duration":"3","delay":"0.2"}},
    {"id":"summon_shadow_clone","type":11,"parameters":{"duration":"5"}},
    {"id":"poison","type":2,"parameters":{"multiplier":"0.1","frequency":"1","duration":"3"}},
    {"id":"passive_bolt","type":16,"parameters":{"multiplier":"0.3","multiplier_radius":"0.2","radius":"4"}},
    {"id":"passive_fire","type":18,"parameters":{"multiplier":"0.1","frequency":"1","duration":"3"}}],
  "materials":[{"id":"scroll_weapon","name":"Scroll_weapon","target":0}],
  "equipment":[{"id":"sword","name":"sword","type":0,"ability":{"main":"keen_edge","none":""}},
    {"id":"tarot_fool","name":"Tarot_fool","type":5},
    {"id":"pet_owl","name":"owl","type":3,"stats":{"PetLeaderDamage":"0.5","PetDamage":"10.7"},
     "parameters":{"attack_speed_mod":"1.5","crit_chance":"0.2","crit_multiplier":"2"}},
    {"id":"pet_cat","name":"cat","type":3,"stats":{"PetDamage":"3.9"}}],
  "unlockUIButtons":[{"Key":"weapon_scrolls","LevelToUnlock":5},{"Key":"shop_button","LevelToUnlock":2},
    {"Key":"daily_quests_button","LevelToUnlock":3},{"Key":"achievements_button","LevelToUnlock":4},
    {"Key":"battle_pass_button","LevelToUnlock":6},{"Key":"shop_section_chests","LevelToUnlock":2},
    {"Key":"shop_section_coins","LevelToUnlock":3},{"Key":"shop_section_crystals","LevelToUnlock":5},
    {"Key":"shop_section_no_ads","LevelToUnlock":3}],
  "resurrectionData":{"decision_time":5.5,"hard_price":30,"ad_views_per_day":2},
  "engineerData":{"_stage":0,"_excludedChaptersWithAttempts":{},"_appearencesAmount":2,"_probability":1,
    "_abilitiesWithProbabilities":{"keen_edge":1},"_excludedLevels":[]}},
 {"$type":"TW.RH.CoreLogic.Characters.Data.ProgressionData","steps":[{"_value":0},{"_value":10},)"
                                                        R"({"_value":30},{"_value":60}]},
 {"$type":"TW.RH.CoreLogic.Chapters.ChaptersData","chapterById":{"chapter_1":{
   "monsters":[
     {"id":"mob_a","maxHP":50,"collisionDamage":5,"projectileDamage":8,"expierence":10,"gold":2,)"
                                                        R"("crystals":3,"souls":1,
      "healChance":{"0":1},"dropLoot":{"scroll_weapon":"1|2"}},
     {"id":"enemy_slime","maxHP":40,"projectileDamage":4,"expierence":4,"crystals":1,)"
                                                        R"("dropLoot":{"scroll_weapon":"1|1"}},
     {"id":"imp","maxHP":10}],
   "abilityProbabilities":[],
   "angelsData":[{"id":"strength","weight":1,"_slotId":0},{"id":"iron_skin","weight":1,"_slotId":1},
     {"id":"plague","weight":5,"_slotId":2}],
   "demonsData":[{"id":"keen_edge","weight":1}]}}}]})";

// Answers with the chapter's data at once, or later when told, or with a failure.
class FakeChapters : public CL::Chapters::IChaptersManager {
 public:
  void GenerateBattleDataAsync(const std::string& chapterId, BattleDataCallback done) override {
    asked.push_back(chapterId);
    pending = std::move(done);
    if (answerAtOnce) Answer();
  }
  bool IsChapterLocked(const std::string&) const override { return false; }
  int32_t GetChapterCompletedStages(const std::string&) const override { return 0; }
  void ChapterPassedToStage(const std::string& chapterId, int32_t completedCount) override {
    passed.emplace_back(chapterId, completedCount);
  }
  void Answer() {
    auto callback = std::move(pending);
    pending = nullptr;
    if (fail) return callback(nullptr, std::make_exception_ptr(std::runtime_error("no level data")));
    auto data = std::make_shared<CL::BattleLogic::BattleData>();
    data->ChapterId = asked.back();
    data->ChapterData = chapterData;
    data->Stages = stages;
    callback(std::move(data), nullptr);
  }

  // The progress the session reported, in order.
  std::vector<std::pair<std::string, int32_t>> passed;
  // The chapter's data handed out; none by default.
  std::shared_ptr<const CL::Chapters::ChapterData> chapterData;
  bool answerAtOnce = true;
  bool fail = false;
  // The stages of every answer.
  std::vector<CL::BattleLogic::BattleStageData> stages;
  std::vector<std::string> asked;
  BattleDataCallback pending;
};

class FakeTutorial : public CL::Tutorial::ITutorialManager {
 public:
  bool IsFirstSession() const override { return firstSession; }
  bool CanReceiveTutorialAbilities() const override { return firstSession; }
  bool WillDictate(AbilityHolder) const override { return firstSession; }
  bool TryGetAbilities(AbilityHolder holder, std::vector<std::string>& abilities) const override {
    if (holder != AbilityHolder::LevelUp || fixed.empty()) return false;
    abilities = fixed;
    return true;
  }
  void AbilitySelected(const std::string& abilityId) override { selected.push_back(abilityId); }

  bool firstSession = false;
  std::vector<std::string> fixed;
  std::vector<std::string> selected;
};

// The worn items are what the test puts on.
struct WornEquipment : Battle::FakeEquipment {
  std::vector<std::pair<CL::Equipment::EquipmentPlace, CL::Equipment::EquipmentItemInfo>> GetEquipedItems()
      const override {
    return worn;
  }
  std::vector<std::pair<CL::Equipment::EquipmentPlace, CL::Equipment::EquipmentItemInfo>> worn;
};

struct DefaultAbilityHeroes : Battle::FakeHeroes {
  std::string GetCurrentCharacterDefaultAbilityId() const override { return defaultAbility; }
  std::string defaultAbility;
};

// What outlives one start: the save files and the fakes.
struct Device {
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  std::shared_ptr<FakeChapters> chapters = std::make_shared<FakeChapters>();
  std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
  std::shared_ptr<WornEquipment> equipment = std::make_shared<WornEquipment>();
  std::shared_ptr<DefaultAbilityHeroes> heroes = std::make_shared<DefaultAbilityHeroes>();
  std::shared_ptr<Battle::FakeTalents> talents = std::make_shared<Battle::FakeTalents>();
  std::shared_ptr<Battle::FakeUpgrades> upgrades = std::make_shared<Battle::FakeUpgrades>();
  std::shared_ptr<CL::Configurations::MainConfig> config = std::make_shared<CL::Configurations::MainConfig>();
  bool withChapters = true;
};

class SessionWorld {
 public:
  // Over `definitions`, the short text above unless another is given.
  // `more` (may be empty) registers further services before the container is built.
  explicit SessionWorld(Device& device, std::string_view definitions = kSessionDefinitions,
                        const std::function<void(CL::Container::ServiceCollection&)>& more = {})
      : definitions_(
            std::make_shared<const CL::Common::Definitions>(CL::Common::Definitions::FromJson(definitions))) {
    CL::BattleLogic::Abilities::RegisterEffects();
    CL::BattleLogic::ActiveEffects::RegisterActiveEffects();
    bus = std::make_shared<CL::Events::EventManager>();
    time = std::make_shared<CL::TimeManagement::SharedLogicTime>();
    time->LockTime(1798372800000);
    clock = std::make_shared<CL::TimeManagement::TimeTool>(time, device.config, nullptr);
    const auto common = definitions_->Find<CL::Defaults::Data::CommonData>();
    CL::Container::ServiceCollection services;
    services.AddInstance<CL::StateLoading::IStateProvider>(device.store);
    services.AddInstance<CL::Events::EventManager>(bus);
    services.AddInstance<CL::ILog>(std::shared_ptr<CL::ILog>());
    services.AddInstance<CL::TimeManagement::TimeTool>(clock);
    services.AddInstance<const CL::Configurations::MainConfig>(device.config);
    services.AddInstance<CL::Defaults::DefsManager>(std::make_shared<CL::Defaults::DefsManager>(
        device.store, nullptr, bus, common, nullptr, nullptr, nullptr, nullptr));
    if (device.withChapters) services.AddInstance<CL::Chapters::IChaptersManager>(device.chapters);
    if (const auto chapters = definitions_->Find<CL::Chapters::ChaptersData>()) {
      const auto found = chapters->ChapterById().find("chapter_1");
      if (found != chapters->ChapterById().end())
        device.chapters->chapterData =
            std::shared_ptr<const CL::Chapters::ChapterData>(chapters, &found->second);
    }
    services.AddInstance<CL::Tutorial::ITutorialManager>(device.tutorial);
    services.AddInstance<CL::Equipment::IEquipmentManager>(
        std::static_pointer_cast<CL::Equipment::IEquipmentManager>(device.equipment));
    services.AddInstance<CL::Heroes::IHeroesManager>(
        std::static_pointer_cast<CL::Heroes::IHeroesManager>(device.heroes));
    services.AddInstance<CL::Talents::ITalentManager>(
        std::static_pointer_cast<CL::Talents::ITalentManager>(device.talents));
    services.AddInstance<CL::BattleLogic::UpgradeStats::IUpgradeStatsManager>(
        std::static_pointer_cast<CL::BattleLogic::UpgradeStats::IUpgradeStatsManager>(device.upgrades));
    AddBattleSession(services, common, definitions_->Find<CL::Characters::Data::ProgressionData>(), bus,
                     chapterIds_);
    services.AddSingleton<CL::Items::ItemsManager>();
    services.AddSingleton<CL::Inventory::InventoryManager>();
    services.AddSingleton<CL::Items::FreeResurrectionManager>();
    services.AddSingleton<CL::Currency::CurrencyManager>();
    if (more) more(services);
    provider = CL::Container::ServiceProvider::Build(services);
    provider->GetRequiredService<CL::Items::ItemsManager>()->Setup();
    provider->GetRequiredService<CL::Inventory::InventoryManager>()->Setup();
    currency = provider->GetRequiredService<CL::Currency::CurrencyManager>();
    currency->Setup();
    loot = provider->GetRequiredService<CL::Loot::LootSystem>();
    loot->Setup();
    provider->GetRequiredService<CL::BattleLogic::Abilities::AbilitiesManager>()->Setup();
    battle = provider->GetRequiredService<BattleManager>();
    battle->Setup();
  }

  // As the application core does at start-up: restore the saved session or start one in "chapter_1".
  std::exception_ptr StartSession() {
    std::exception_ptr failure;
    bool ended = false;
    auto done = [&](std::exception_ptr error) {
      failure = error;
      ended = true;
    };
    if (battle->HasSavedSession()) {
      battle->RestoreSessionAsync({}, done);
    } else {
      battle->StartNewBattleAsync(std::string(BattleManager::kFirstChapterId), 0, done);
    }
    EXPECT_TRUE(ended) << "the fake chapters answer at once";
    return failure;
  }

  // The equipment rebuild the equipment manager runs.
  void Rebuild() {
    battle->ResetAbilities();
    battle->ApplyDefaultCharacterAbilities();
    battle->ApplyAbilitiesFromEquipment();
  }

  std::shared_ptr<CL::Events::EventManager> bus;
  std::shared_ptr<CL::Container::ServiceProvider> provider;
  std::shared_ptr<CL::Currency::CurrencyManager> currency;
  std::shared_ptr<CL::Loot::LootSystem> loot;
  std::shared_ptr<CL::TimeManagement::SharedLogicTime> time;
  std::shared_ptr<CL::TimeManagement::TimeTool> clock;
  std::shared_ptr<BattleManager> battle;

  [[nodiscard]] std::shared_ptr<const CL::Defaults::Data::CommonData> Common() const {
    return definitions_->Find<CL::Defaults::Data::CommonData>();
  }

 private:
  std::shared_ptr<const CL::Common::Definitions> definitions_;
  std::vector<std::string> chapterIds_{"chapter_1"};
};

}  // namespace TW::RH::Tests::Session
