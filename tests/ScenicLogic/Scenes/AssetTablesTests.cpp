/*
 * Builds small asset tables from inline JSON, and one from the packed content, then checks what
 * each lookup returns for ids that are present, absent or repeated. The tables treat repeats
 * differently: some throw, one keeps the first entry and one the last. Where a lookup also logs, a
 * fresh log collector is passed in and its lines are counted by severity. The drop-out rates are
 * read through the chapter statistics instead of from the table itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Common/Json/JsonIo.h"
#include "CoreLogic/Chapters/StatisticChaptersManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/GameResources/ChapterDropoutRateManager.h"
#include "ScenicLogic/GameResources/ChapterPrefResourse.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/GameResources/CurrencyIcons.h"
#include "TestPaths.h"

namespace TW::RH::ScenicLogic::GameResources {
namespace {

template <class T>
T Read(std::string_view json) {
  return Json::ReadText<T>(json);
}

// Collects the lines of one engine log.
struct LogLines {
  // The handler captures this, so a collector must stay where it was built; a copy or move would
  // leave the handler writing to the old object.
  LogLines() {
    log.SetCapturesStack(Engine::LogType::Error, false);
    connection = log.MessageLogged.Connect([this](const Engine::LogMessage& m) { lines.push_back(m); });
  }
  [[nodiscard]] int Count(Engine::LogType type) const {
    int n = 0;
    for (const auto& line : lines) n += line.type == type ? 1 : 0;
    return n;
  }
  // Members are destroyed in reverse order, so the connection goes first, while the lines and the
  // log it refers to still exist.
  Engine::Log log;
  std::vector<Engine::LogMessage> lines;
  Connection connection;
};

TEST(CommonResources, LooksIdsUpAndGivesBattleAssetsTheIdTheyWereAskedFor) {
  auto icons = Read<IconsResources>(
      R"({"items": [{"id": "gold", "item": "Icons/Gold"}, {"id": "", "item": "Icons/Blank"}]})");
  std::string sprite = "stale";
  EXPECT_TRUE(icons.TryGetItemById("gold", sprite));
  EXPECT_EQ(sprite, "Icons/Gold");
  EXPECT_TRUE(icons.TryGetItemById("", sprite)) << "an empty id is an id like any other";
  // A miss also clears the output: sprite still holds "Icons/Blank" from the lookup above and must
  // come back empty.
  EXPECT_FALSE(icons.TryGetItemById("gem", sprite));
  EXPECT_EQ(sprite, "");

  auto battle =
      Read<BattleCommonResources>(R"({"items": [{"id": "arrow", "item": {"template": "Battle/Arrow"}}]})");
  BattleAssetTemplate asset;
  ASSERT_TRUE(battle.TryGetItemById("arrow", asset));
  EXPECT_EQ(asset.templatePath, "Battle/Arrow");
  // The JSON item carries only a template; the id is filled in from the key of the lookup.
  EXPECT_EQ(asset.Id, "arrow");

  // Reading a table with a repeated id succeeds; the exception comes from the lookup.
  auto twice = Read<IconsResources>(R"({"items": [{"id": "a", "item": "x"}, {"id": "a", "item": "y"}]})");
  EXPECT_THROW((void)twice.TryGetItemById("a", sprite), std::logic_error)
      << "an authoring error fails the first lookup";
}

TEST(AtlasSpritesResource, ServesAtlasAndHeldSpritesAndRemembersWhatIsMissing) {
  auto atlas = std::make_shared<Engine::Ui::SpriteAtlas>();
  atlas->LoadSheet(Tests::FixturesDir() / "Ui" / "Icons.json", "Icons");
  auto table = Read<AtlasSpritesResource>(R"({"atlas": "Icons",
      "spriteNamesData": [{"id": "gold", "spriteName": "Gold"}, {"id": "gold", "spriteName": "Gem"},
                          {"id": "held", "spriteName": ""}, {"id": "lost", "spriteName": "Lost"}],
      "spriteContainer": [{"id": "held", "spriteImage": "Icons/Gem"}, {"id": "nameless", "spriteImage": )"
                                          R"("Icons/Gold"}]})");
  LogLines log;
  table.SetAtlas(atlas, &log.log);

  const struct {
    std::string id;
    bool found;
    std::string sprite;
  } cases[] = {{"gold", true, "Icons/Gold"},      // the first entry of an id counts
               {"held", true, "Icons/Gem"},       // an empty sprite name: the held sprite
               {"nameless", true, "Icons/Gold"},  // no name at all: the held sprite
               {"lost", false, ""},
               {"absent", false, ""},
               {"", false, ""}};
  // The second round must repeat the answers of the first. "lost" is asked for twice in all, yet
  // the error count below stays at 1, and that count also shows that "absent" and the empty id log
  // no error.
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      std::string sprite;
      EXPECT_EQ(table.TryGetSpriteById(c.id, sprite), c.found) << c.id;
      EXPECT_EQ(sprite, c.sprite) << c.id;
    }
  }
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << "a sprite missing from the atlas is reported once";
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines[0].text, "MISSING SPRITE Lost IN ATLAS Icons");

  // The answer for an id is kept: a name added for it later is not looked for.
  table.spriteNamesData.push_back({"absent", "Gold"});
  std::string sprite;
  EXPECT_FALSE(table.TryGetSpriteById("absent", sprite));
  // The added row can be found by name, so the false above comes from the remembered miss and not
  // from a missing row.
  EXPECT_TRUE(table.FindSpriteName("absent"));
}

TEST(CurrencyIcons, APlacementWithoutItsOwnSpriteTakesTheDefaultWithAWarning) {
  // Currency 1 is split over two entries: the first has only placement 2, the second only
  // placement 0. A lookup therefore has to go on past the first entry that matches the currency.
  const auto icons = Read<CurrencyIcons>(R"({"currencyResources": [
      {"currencyType": 0, "spriteByEnums": [{"placement": 0, "sprite": "soft"}]},
      {"currencyType": 1, "spriteByEnums": [{"placement": 2, "sprite": "hard_quest"}]},
      {"currencyType": 1, "spriteByEnums": [{"placement": 0, "sprite": "hard"}]}]})");
  using CoreLogic::Currency::CurrencyType;
  // Warnings is the exact number expected for one lookup. Soft with SummonNpc has no row of its
  // own, so it gets "soft" from placement 0 and one warning; Hard with LinearQuest matches
  // "hard_quest" directly and gets none.
  const struct {
    CurrencyType currency;
    CurrencyViewPlacement placement;
    std::string sprite;
    int warnings;
  } cases[] = {
      {CurrencyType::Soft, CurrencyViewPlacement::Default, "soft", 0},
      {CurrencyType::Soft, CurrencyViewPlacement::SummonNpc, "soft", 1},
      {CurrencyType::Hard, CurrencyViewPlacement::LinearQuest, "hard_quest", 0},
      {CurrencyType::Hard, CurrencyViewPlacement::SelectStatView, "hard", 1}};  // from the next entry
  for (const auto& c : cases) {
    // A new collector for each case keeps the warnings of one lookup out of the next count.
    LogLines log;
    EXPECT_EQ(icons.Get(c.currency, c.placement, &log.log), c.sprite) << static_cast<int>(c.placement);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warnings) << static_cast<int>(c.placement);
  }
  LogLines log;
  (void)icons.Get(CurrencyType::Soft, CurrencyViewPlacement::LinearQuest, &log.log);
  // The access through at() makes an empty log fail the test with an exception instead of reading
  // past the end.
  EXPECT_NE(log.lines.at(0).text.find("Can't find sprite for placement: LinearQuest"), std::string::npos)
      << log.lines.at(0).text;
  // The exception is caught by hand because its text is checked too: it has to name the placement
  // that was asked for.
  try {
    (void)icons.Get(CurrencyType::Amethyst, CurrencyViewPlacement::Default);
    FAIL() << "no sprite at all must fail";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("Can't find Sprite for currency: "), std::string::npos);
    EXPECT_NE(std::string(error.what()).find(" to placement: Default"), std::string::npos);
  }
}

// "c1" is listed with "A" and then "C", and the lookup gives "C"; the atlas table above keeps the
// first entry instead.
TEST(ChapterPrefResourse, TheLaterOfTwoEntriesWins) {
  const auto table = Read<ChapterPrefResourse>(
      R"({"prefsData": [{"id": "c1", "pref": "A"}, {"id": "c2", "pref": "B"}, {"id": "c1", "pref": "C"}]})");
  std::string pref;
  EXPECT_TRUE(table.TryGetPrefById("c1", pref));
  EXPECT_EQ(pref, "C");
  // The miss must also empty pref, which still holds "C".
  EXPECT_FALSE(table.TryGetPrefById("c3", pref));
  EXPECT_EQ(pref, "");
}

TEST(ChapterDropoutRates, ThePackedTableGivesEachStageItsRateAndZeroElsewhere) {
  const Engine::Resources resources(Tests::ContentDir());
  auto table = resources.Load<ChapterDropoutRateManager>("DropoutRate/ChapterDropoutRateManager");
  ASSERT_TRUE(table);
  auto rates = std::make_shared<ChapterDropoutRateManager>(std::move(*table));
  // The cache is filled before the statistics query the table; this is also the step that rejects
  // repeated ids, as the end of the test shows.
  rates->UpdateCache();
  const CoreLogic::Chapters::StatisticChaptersManager statistics(nullptr, nullptr, nullptr, rates);
  EXPECT_FLOAT_EQ(statistics.GetChapterStageRate("chapter_1", 2), 35.0f)
      << "a percentage, as the text shows it";
  EXPECT_FLOAT_EQ(statistics.GetChapterStageRate("chapter_2", 1), 12.0f);
  // An unknown stage of a known chapter and an unknown chapter both give zero rather than an
  // exception.
  EXPECT_EQ(statistics.GetChapterStageRate("chapter_1", 9), 0.0f);
  EXPECT_EQ(statistics.GetChapterStageRate("chapter_9", 1), 0.0f);

  // Stage ids must be unique within a chapter, and chapter ids within the table. Both inputs can
  // be read; UpdateCache is what throws.
  auto repeated = Read<ChapterDropoutRateManager>(
      R"({"chapters": [{"chapterId": "c", "stages": [{"id": 1}, {"id": 1}]}]})");
  EXPECT_THROW(repeated.UpdateCache(), std::logic_error);
  auto twoChapters =
      Read<ChapterDropoutRateManager>(R"({"chapters": [{"chapterId": "c"}, {"chapterId": "c"}]})");
  EXPECT_THROW(twoChapters.UpdateCache(), std::logic_error);
  // An entry without a chapter id falls back to "chapter_0".
  EXPECT_EQ(Read<ChapterDropoutRateResource>("{}").ChapterId(), "chapter_0");
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::GameResources
