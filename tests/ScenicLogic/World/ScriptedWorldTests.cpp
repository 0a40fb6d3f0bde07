// The chapter world played by a scripted player from a new save: the first login reward taken in the hub,
// out of the home base through the level-1 gate by the stick, the blacksmith's spot declined while it is
// locked, the elder's hunt taken, its two forest beasts felled and handed in (its reward brings level 2), a
// pot broken, the stage's boss and the next stage, the level-5 gate walked into (its popup names the level),
// level 3, the daily kill quest done by the kills, and the small coin pack bought in the battle's
// shop for real money, paid at the store, with the process killed before the grant reached the disk. The
// next start delivers it once, and the daily quest is claimed in the hub's window for its season
// experience. Two runs, each in fresh processes, leave the same records, saves, analytics lines and store
// ledger, and those of the golden files in tests/fixtures/ScriptedWorld/first.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/Shop/LocalStore.h"
#include "Golden.h"
#include "InputScript.h"
#include "ScenicLogic/ScriptedWorldBed.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::Tests::World {
namespace {

using namespace ScriptedWorld;

constexpr double kSessionSeconds = 300.0;
constexpr double kRestartSeconds = 15.0;
// The player comes back an hour later, still before the local midnight (20:00 at UTC+10).
constexpr int64_t kRestartAfterMilliseconds = 3'600'000;

fs::path FirstPartFixtures() {
  return FixturesDir() / "ScriptedWorld" / "first";
}

// The first part in `dir`: the session, killed at its payment, then the next start. Empty when both played.
std::string PlayFirstPart(const fs::path& dir, const InputScript& session, const InputScript& restart) {
  const ProcessPlan played{.script = &session,
                           .seconds = kSessionSeconds,
                           .newSave = true,
                           .killedAfterPayment = true,
                           .eventsFile = "events-1.jsonl"};
  if (std::string failure = PlayInChildProcess(dir, played); !failure.empty())
    return "the session: " + failure;
  const ProcessPlan next{.script = &restart,
                         .seconds = kRestartSeconds,
                         .startMilliseconds = kStartMilliseconds + kRestartAfterMilliseconds,
                         .eventsFile = "events-2.jsonl"};
  if (std::string failure = PlayInChildProcess(dir, next); !failure.empty())
    return "the next start: " + failure;
  return {};
}

size_t CountOf(const std::string& text, std::string_view what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// Each piece is found after the one before it; the first missing one is named.
::testing::AssertionResult InOrder(const std::string& text, std::initializer_list<std::string_view> pieces) {
  size_t from = 0;
  for (const std::string_view piece : pieces) {
    const size_t at = text.find(piece, from);
    if (at == std::string::npos)
      return ::testing::AssertionFailure() << "no " << piece << " after the records before it, in:\n" << text;
    from = at + piece.size();
  }
  return ::testing::AssertionSuccess();
}

// The harness's last line of a process: the wallet as it quit or was killed.
nlohmann::json LastLine(const std::string& text) {
  const size_t end = text.find_last_not_of('\n');
  const size_t start = text.rfind('\n', end);
  return nlohmann::json::parse(
      text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start + 1)));
}

TEST(ScriptedWorld, TheFirstPartFromANewSaveReplaysExactlyInFreshProcessesAndMatchesItsGoldenFiles) {
  const InputScript session = InputScript::Load(FirstPartFixtures() / "input.json");
  const InputScript restart = InputScript::Load(FirstPartFixtures() / "restart.json");
  TempDir first("first"), second("second");
  ASSERT_EQ(PlayFirstPart(first, session, restart), "");
  ASSERT_EQ(PlayFirstPart(second, session, restart), "");
  const std::vector<std::string> logs{"events-1.jsonl", "events-2.jsonl"};
  const SessionRecord a = ReadSession(first, logs);
  const SessionRecord b = ReadSession(second, logs);

  const std::string& played = a.events.at("events-1.jsonl");
  const std::string& next = a.events.at("events-2.jsonl");
  EXPECT_TRUE(InOrder(
      played,
      {"\"ReturnToBaseEvent\"", R"("OpenGate","Name":"GateRoot_1_1")", "\"LeaveFromBaseEvent\"",
       R"("BattleShowWindowEvent","window":"ShopSpawnWindow")",
       R"("StartLocalQuestEvent","QuestId":"elder_hunt")", R"("MonsterKilledEvent","Name":"mob_a")",
       R"("MonsterKilledEvent","Name":"mob_a")", R"("LevelChangedEvent","OldLevel":1,"NewLevel":2)",
       R"("GoldCurrencyCollectedEvent","Source":"quest_reward")",
       R"("CompleteLocalQuestEvent","QuestId":"elder_hunt")",
       R"("BreakableObjectDestroyedEvent","BreakableObjectId":"pot")",
       R"("LevelChangedEvent","OldLevel":2,"NewLevel":3)", R"("MonsterKilledEvent","Name":"mob_boss_forest")",
       R"("BattleRequireLevelWindowEvent","Active":true,"RequireLevel":5)",
       R"("DailyQuestReadyForCompleteEvent","QuestId":"dq_kill_10")",
       R"("LevelChangedEvent","OldLevel":3,"NewLevel":4)",
       R"("InAppPurchaseCompletedEvent","Product":"coins_small")"}));
  EXPECT_GE(CountOf(played, "\"MonsterKilledEvent\""), 10u) << "the daily quest's kills";
  EXPECT_EQ(CountOf(played, "\"InAppPurchaseCompletedEvent\""), 1u);
  EXPECT_EQ(CountOf(played, "\"OpenGate\""), 1u) << "the level-5 gate stays shut";
  // The killed process credited the first purchase's double at once, in memory only.
  EXPECT_EQ(CountOf(played, R"("GoldCurrencyCollectedEvent","Source":"store_purchased","Amount":200)"), 1u);

  // The next start delivers the payment once, as a postponed purchase that pays and tells as the purchase
  // the player made (the first pack's double, the completed purchase), and the store hears it is done; in
  // the hub the quest is claimed, and its experience goes to the season.
  EXPECT_EQ(CountOf(next, "\"InAppPurchaseCompletedEvent\""), 1u) << next;
  EXPECT_EQ(CountOf(next, R"("GoldCurrencyCollectedEvent","Source":"store_purchased")"), 1u) << next;
  EXPECT_EQ(CountOf(next, R"("GoldCurrencyCollectedEvent","Source":"store_purchased","Amount":200)"), 1u)
      << next;
  EXPECT_EQ(LastLine(next)["Hard"], LastLine(played)["Hard"].get<int64_t>())
      << "the gems saved before the kill, and the pack's once";
  EXPECT_TRUE(InOrder(next, {R"("DailyQuestCompletedEvent","QuestId":"dq_kill_10","Experience":30)",
                             R"("BattlePassExperienceChangedEvent","Experience":30)"}));
  std::optional<std::string> problem;
  const auto ledger = CL::Shop::LocalStore::ReadLedger(a.ledger, problem);
  EXPECT_FALSE(problem.has_value());
  ASSERT_EQ(ledger.size(), 1u);
  EXPECT_EQ(ledger[0].State, CL::Shop::TransactionState::Acknowledged);

  ExpectSameSessions(a, b);
  ExpectMatchesGoldenSession(a, FirstPartFixtures());
}

}  // namespace
}  // namespace TW::RH::Tests::World
