/*
 * Plays the packed first chapter through the session rules. The monster ids come from the
 * chapter's level files, the session is built on the packed definitions, and one enemy of each id
 * is created and killed. Those kills must pay experience and soft currency, after which a level-up
 * ability is taken. Errors logged along the way are collected and checked last, so a bad row fails
 * the test even when the values look right.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/SessionWorld.h"
#include "RulesLogSink.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Session {
namespace {

using TW::RH::Tests::ReadFile;

// Every monster id the waves of the first chapter's level files spawn.
std::set<std::string> SpawnedMonsters() {
  std::set<std::string> ids;
  // Each entry of the folder is parsed as a level, so a file of another kind placed there makes
  // the parsing throw.
  for (const auto& file : std::filesystem::directory_iterator(ContentDir() / "Levels" / "chapter_1")) {
    const auto level = nlohmann::json::parse(ReadFile(file.path()));
    for (const auto& wave : level.at("data").at("monster_waves"))
      for (const auto& block : wave.at("blocks")) ids.insert(block.at("id").get<std::string>());
  }
  return ids;
}

TEST(PackedChapter, TheFirstChapterCanBePlayedThroughItsMonstersDropsAbilitiesAndLevelTrack) {
  std::vector<std::string> errors;
  // Declared after errors, which its callback writes to, so the sink is destroyed first.
  const RulesLogSink sink([&errors](TW::RH::Common::LogType type, std::string_view text) {
    if (type == TW::RH::Common::LogType::Error) errors.emplace_back(text);
  });
  const std::string definitions = ReadFile(ContentDir() / "Definitions" / "Definitions.json");
  Device device;
  SessionWorld world(device, definitions);
  ASSERT_EQ(world.StartSession(), nullptr);

  const auto spawned = SpawnedMonsters();
  EXPECT_EQ(spawned, (std::set<std::string>{"enemy_archer", "enemy_bat", "enemy_slime", "miniboss_ogre",
                                            "boss_golem"}));
  auto items = world.provider->GetRequiredService<CL::Items::ItemsManager>();
  auto ids = spawned;
  // Added to the copy after the level files' set was compared, so it is checked without having to
  // be spawned there.
  ids.insert("mob_a");
  for (const auto& id : ids) {
    const auto stage = world.battle->GetEnemyData(id);
    ASSERT_NE(stage, nullptr) << id;
    EXPECT_GT(stage->MaxHP, 0.0f) << id;
    EXPECT_GT(stage->Experience, 0.0f) << id;
    for (const auto& [lootId, cell] : stage->DropLoot()) {
      if (lootId != "heart") {
        EXPECT_NE(items->GetItemDataById(lootId), nullptr) << id << " drops " << lootId;
      }
    }
    const auto enemy =
        world.battle->EnemyFactory()->CreateEnemy(id, std::make_shared<Battle::FakeEnemySettings>(), 1.0f);
    // The blow of 1,000,000 has to kill: a survivor would stay in the factory's list, which must
    // be empty after the loop.
    enemy->Hit(CL::BattleLogic::HitInfo(CL::BattleLogic::HitType::Normal, 1e6f));
    EXPECT_LE(enemy->Health(), 0.0f) << id;
  }
  EXPECT_TRUE(world.battle->EnemyFactory()->Enemies().empty());
  EXPECT_GE(world.battle->ProgressionLevel(), 2) << "a kill of each raises the hero";
  EXPECT_GT(world.currency->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), 0);

  const auto offer = world.battle->GenerateRandomAbilities(CL::BattleLogic::AbilityHolder::LevelUp);
  ASSERT_TRUE(offer);
  // The set drops repeats, so a size of 3 means three different abilities.
  EXPECT_EQ(std::set<std::string>(offer->begin(), offer->end()).size(), 3u);
  world.battle->SelectAbility(offer->front(), CL::BattleLogic::AbilityHolder::LevelUp);
  EXPECT_EQ(world.battle->State()->AbilityState.AppliedAbilities, std::vector<std::string>{offer->front()});
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace TW::RH::Tests::Session
