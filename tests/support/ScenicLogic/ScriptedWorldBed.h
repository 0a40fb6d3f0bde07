// A scripted session of the chapter world on the packed game, in processes of its own: one seed, the
// device clock from 2026-01-01 09:00 UTC in a zone of UTC+10, the test loop at 60 frames a second, and the
// script's world steps played into that clock, the zone, the local store and the local ad network. What a
// session leaves (the bus records as JSON lines, the save files, the analytics lines and the store's ledger)
// is read back whole, compared between two runs and with golden files:
//
//   RH_UPDATE_GOLDEN=1 ctest -R ScriptedWorld     # rewrites them after a change that rightly alters them
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/BattlePass/Events/BattlePassEvents.h"
#include "CoreLogic/BreakableObjects/Events/BreakableObjectsEvents.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/LocalQuests/Events/LocalQuestsEvents.h"
#include "CoreLogic/Shop/Data/StoreEntity.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/ShopSpawn/Events/ShopSpawnEvents.h"
#include "Engine/Application.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "Golden.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "InputScript.h"
#include "KilledGame.h"
#include "LoopClock.h"
#include "PixelChecks.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Analytics/AnalyticsServices.h"
#include "ScenicLogic/Analytics/AnalyticsSink.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/BattleEventLog.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameHost.h"
#include "TestPaths.h"

namespace TW::RH::Tests::World {

namespace ScriptedWorld {

namespace fs = std::filesystem;
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using Json = Scripted::LogRecords::Json;

inline constexpr uint32_t kSeed = 20260101;
// 2026-01-01 09:00 UTC.
inline constexpr int64_t kStartMilliseconds = 1'767'258'000'000;
inline constexpr int kZoneMinutes = 10 * 60;

template <class T>
std::shared_ptr<T> Service() {
  return CL::Container::GlobalServiceProvider::GetProvider()->GetService<T>();
}

// The world's records beside the battle's: what the player did and what the rules answered.
struct WorldRecords {
  static Json Fields(const SL::Battle::ReturnToBaseEvent&) { return {{"event", "ReturnToBaseEvent"}}; }
  static Json Fields(const SL::Battle::LeaveFromBaseEvent&) { return {{"event", "LeaveFromBaseEvent"}}; }
  static Json Fields(const SL::Battle::OpenGate& e) { return {{"event", "OpenGate"}, {"Name", e.Name}}; }
  static Json Fields(const SL::Battle::BattleRequireLevelWindowEvent& e) {
    return {
        {"event", "BattleRequireLevelWindowEvent"}, {"Active", e.Active}, {"RequireLevel", e.RequireLevel}};
  }
  static Json Fields(const CL::LocalQuests::Events::StartLocalQuestEvent& e) {
    return {{"event", "StartLocalQuestEvent"}, {"QuestId", e.QuestId}};
  }
  static Json Fields(const CL::LocalQuests::Events::CompleteLocalQuestEvent& e) {
    return {{"event", "CompleteLocalQuestEvent"}, {"QuestId", e.QuestId}};
  }
  static Json Fields(const CL::BreakableObjects::Events::BreakableObjectDestroyedEvent& e) {
    return {{"event", "BreakableObjectDestroyedEvent"}, {"BreakableObjectId", e.BreakableObjectId}};
  }
  static Json Fields(const CL::ShopSpawn::Events::ShopBoughtEvent& e) {
    return {{"event", "ShopBoughtEvent"}, {"Type", e.Type}};
  }
  static Json Fields(const CL::DailyQuests::Events::DailyQuestReadyForCompleteEvent& e) {
    return {
        {"event", "DailyQuestReadyForCompleteEvent"}, {"QuestId", e.QuestId}, {"Experience", e.Experience}};
  }
  static Json Fields(const CL::DailyQuests::Events::DailyQuestCompletedEvent& e) {
    return {{"event", "DailyQuestCompletedEvent"}, {"QuestId", e.QuestId}, {"Experience", e.Experience}};
  }
  // The record carries nothing: the season's experience is read as it comes.
  static Json Fields(const CL::BattlePass::Events::BattlePassExperienceChangedEvent&) {
    const auto pass = Service<CL::BattlePass::BattlePassManager>();
    return {{"event", "BattlePassExperienceChangedEvent"},
            {"Experience", pass ? pass->Processor().CurrentExperience() : -1}};
  }
  static Json Fields(const CL::BattlePass::Events::BattlePassLevelGotEvent& e) {
    return {{"event", "BattlePassLevelGotEvent"}, {"Level", e.Level}};
  }
  static Json Fields(const CL::Shop::Events::InAppPurchaseCompletedEvent& e) {
    return {{"event", "InAppPurchaseCompletedEvent"},
            {"Product", e.Iap.StoreEntity != nullptr ? e.Iap.StoreEntity->productStoreId_ : std::string()},
            {"TransactionId", e.Iap.TransactionId}};
  }
  static Json Fields(const CL::Shop::Events::InAppPurchaseFailedEvent& e) {
    return {{"event", "InAppPurchaseFailedEvent"}, {"Error", e.Iap.ErrorMessage.value_or("")}};
  }
  static Json Fields(const CL::Shop::Events::BoughtHardInStoreEvent& e) {
    return {{"event", "BoughtHardInStoreEvent"}, {"Kind", static_cast<int>(e.Kind)}};
  }
  template <class E>
  static Json Fields(const E& record) {
    return Scripted::BattleRecords::Fields(record);
  }
};

namespace LR = Scripted::LogRecords;
using WorldEventLog = Scripted::EventLogWith<
    WorldRecords, LR::CL::BattleLogic::Events::BattleStartedEvent, SL::StageLoadedEvent,
    LR::CL::LevelChangedEvent, LR::CL::BattleLogic::Events::MonsterKilledEvent,
    LR::CL::BattleLogic::Events::PlayerDeath, LR::SLB::Entities::Enemies::EnemyReceivedDamageEvent,
    LR::SLB::PlayerRiseFinished, LR::CL::LootCollectedEvent, TamberWorks::CrystalCurrencyCollectedEvent,
    TamberWorks::GoldCurrencyCollectedEvent, LR::SLB::BattleShowWindowEvent, SL::Battle::ReturnToBaseEvent,
    SL::Battle::LeaveFromBaseEvent, SL::Battle::OpenGate, SL::Battle::BattleRequireLevelWindowEvent,
    CL::LocalQuests::Events::StartLocalQuestEvent, CL::LocalQuests::Events::CompleteLocalQuestEvent,
    CL::BreakableObjects::Events::BreakableObjectDestroyedEvent, CL::ShopSpawn::Events::ShopBoughtEvent,
    CL::DailyQuests::Events::DailyQuestReadyForCompleteEvent,
    CL::DailyQuests::Events::DailyQuestCompletedEvent,
    CL::BattlePass::Events::BattlePassExperienceChangedEvent, CL::BattlePass::Events::BattlePassLevelGotEvent,
    CL::Shop::Events::InAppPurchaseCompletedEvent, CL::Shop::Events::InAppPurchaseFailedEvent,
    CL::Shop::Events::BoughtHardInStoreEvent>;

class ScriptedWorldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A script's store step: the next purchase's outcome by its name, or "CompletePending" to pay the one that
// waits. Throws ScriptedWorldError on a name the store does not know or when nothing waits.
inline void AnswerAtTheStore(CL::Shop::LocalStore& store, const std::string& outcome) {
  if (outcome == "CompletePending") {
    if (!store.SettlePending(true)) throw ScriptedWorldError("no payment waits at the store");
    return;
  }
  std::optional<CL::Shop::StoreOutcome> named;
  for (const auto& entry : TW::RH::Common::kEnumNames<CL::Shop::StoreOutcome>)
    if (entry.name == outcome) named = entry.value;
  if (!named) throw ScriptedWorldError("the store knows no outcome \"" + outcome + "\"");
  store.QueueOutcome(*named);
}

// One process of a session: started on a data folder (a new save writes its start-up settings first), it
// plays its script from the moment the hub is ready, Play included.
struct ProcessPlan {
  const InputScript* script = nullptr;
  // Seconds of play from the hub on; the script must end within them.
  double seconds = 0.0;
  // The device clock at the start.
  int64_t startMilliseconds = kStartMilliseconds;
  bool newSave = false;
  // The process ends at the store's first payment, before any save of its grant: the saves are cut off
  // when the script says how the store answers (the step just before the purchase's press), and the
  // process is killed as soon as the ledger holds a paid transaction the game has not acknowledged.
  bool killedAfterPayment = false;
  // Its bus records go to this file of the data folder.
  std::string eventsFile = "events.jsonl";
};

// Plays one process in this one. A plan that ends at a payment calls `atPayment` there, with the game still
// running, and that must not return (its caller kills the process).
inline void PlayProcess(const fs::path& dataDir, const ProcessPlan& plan,
                        const std::function<void()>& atPayment) {
  if (plan.newSave) {
    Tests::SwitchTutorialOff(dataDir);
    Tests::SetLocalUtcOffset(dataDir, kZoneMinutes);
  }
  TW::RH::Engine::Application application({.gameName = "RH", .version = "test", .dataFolder = dataDir});
  LoopClock clock(plan.startMilliseconds);
  auto host = std::make_unique<SL::GameHost>(Tests::SeededHostDef(application, clock, kSeed));
  // The windowed run's phone screen: the camera's view, and so which respawns wait for their effect, follow
  // the screen's shape.
  host->Ui().SetScreen({static_cast<float>(kPortraitWidth), static_cast<float>(kPortraitHeight)});
  TW::RH::Engine::TestLoop& loop = *clock.loop;
  WorldEventLog log(*host->Bus(), loop.GetTime());
  // Built by the start-up, which runs in the first frames.
  const auto store = [] {
    auto found = Service<CL::Shop::LocalStore>();
    if (!found) throw ScriptedWorldError("the game has no store");
    return found;
  };
  const auto writeLog = [&] {
    const auto wallet = Service<CL::Currency::CurrencyManager>();
    using CL::Currency::CurrencyType;
    log.Note({{"event", "ProcessEnds"},
              {"Soft", wallet->GetCurrencyAmount(CurrencyType::Soft)},
              {"Hard", wallet->GetCurrencyAmount(CurrencyType::Hard)}});
    std::ofstream(dataDir / plan.eventsFile, std::ios::binary) << log.Text();
  };

  std::optional<SavesCutOff> cutOff;
  InputScriptHooks hooks;
  hooks.moveClock = [&loop](int64_t milliseconds) {
    loop.WallClock().Set(loop.WallClock().NowMilliseconds() + milliseconds);
  };
  // The game reads the device's zone as it starts: a new zone holds from the next start on.
  hooks.setZone = [&dataDir](int32_t minutes) { Tests::SetLocalUtcOffset(dataDir, minutes); };
  hooks.storeAnswers = [&](const std::string& outcome) {
    AnswerAtTheStore(*store(), outcome);
    if (outcome != "CompletePending" && plan.killedAfterPayment && !cutOff) {
      cutOff.emplace(*host, dataDir);
      if (!cutOff->SavedFirst()) throw ScriptedWorldError("the save before the cut was not written");
    }
  };
  hooks.adsAnswer = [&host](const std::string& outcome) {
    const auto named = SL::Advertisement::LocalAdNetwork::OutcomeNamed(outcome);
    if (!named) throw ScriptedWorldError("the ad network knows no outcome \"" + outcome + "\"");
    host->Core().AdNetwork()->SetOutcome(*named);
  };
  const auto paidUnacknowledged = [&store] {
    for (const auto& entry : store()->Ledger())
      if (entry.State == CL::Shop::TransactionState::Paid) return true;
    return false;
  };

  const auto noteHero = [&] {
    const auto* root = host->World().FindObjectOfType<SL::Battle::BattleController>();
    if (root == nullptr || root->PlayerController() == nullptr) return;
    const auto at = root->PlayerController()->GetTransform().Position();
    log.Note({{"event", "HeroAt"}, {"at", {LR::Rounded(at.x, 0.01), LR::Rounded(at.z, 0.01)}}});
  };

  // The script starts in the hub, as the player finds it; he presses Play himself.
  if (!Tests::WaitForHub(*host, [&loop] { loop.Step(); }))
    throw ScriptedWorldError(host->Core().StartupFailure().value_or("the hub never came"));
  TW::RH::Engine::Ui::UiTestDriver driver(host->Ui());
  InputScriptPlayer player(*plan.script, host->InputAxes(), driver, hooks);
  const int frames = static_cast<int>(plan.seconds * 60.0 + 0.5);
  try {
    for (int frame = 0; frame < frames; ++frame) {
      player.Play(frame * loop.FrameSeconds());
      // Killed at once: the grant's save, queued behind the cut, never comes back to the main thread. What
      // the analytics were told so far is on disk (their writer thread is waited for), as a kill an
      // instant later would find it.
      if (cutOff && paidUnacknowledged()) {
        host->Core().Analytics()->Sinks().Flush();
        writeLog();
        atPayment();
        throw ScriptedWorldError("the process outlived its end at the payment");
      }
      loop.Step();
      // Where the hero walks, every second: a replay that strays shows where.
      if (frame % 60 == 0) noteHero();
    }
  } catch (const std::exception&) {
    writeLog();
    throw;
  }
  writeLog();
  if (!player.Finished()) throw ScriptedWorldError("the script runs past its process's end");
  if (plan.killedAfterPayment) throw ScriptedWorldError("the store took no payment");
  application.Quit();
  host.reset();
}

// The process in a forked child, so that it starts fresh (nothing an earlier process left in memory reaches
// it); a child that ends at a payment is killed there (SIGKILL: nothing of it runs any more). Empty when it
// played as planned, else what went wrong.
inline std::string PlayInChildProcess(const fs::path& dataDir, const ProcessPlan& plan) {
  KilledChild child([&dataDir, &plan](int out) {
    // Tells the parent how it ended, and waits for its end: a kill.
    const auto tell = [out](char status) {
      if (::write(out, &status, 1) != 1) ::_exit(1);
      for (;;) ::pause();
    };
    try {
      PlayProcess(dataDir, plan, [&tell] { tell('P'); });
      tell('Q');
    } catch (const std::exception& error) {
      std::cerr << "the child's run failed: " << error.what() << "\n";
    }
    tell('F');
  });
  if (!child.Started()) return "the child did not start";
  char status = 0;
  const bool told = ::read(child.In(), &status, 1) == 1;
  child.Kill();
  if (!told) return "the child died without a word";
  if (status == 'F')
    return "the child's run failed (see its output); its records:\n" + ReadText(dataDir / plan.eventsFile);
  if ((status == 'P') != plan.killedAfterPayment)
    return plan.killedAfterPayment ? "the child quit before the payment" : "the child ended at a payment";
  if (status == 'P') SavesCutOff::RestoreIn(dataDir);
  return {};
}

// What a session left in its data folder.
struct SessionRecord {
  // File name -> text, per kind.
  std::map<std::string, std::string> events, saves, analytics;
  std::string ledger;
};

inline std::map<std::string, std::string> TextsUnder(const fs::path& folder, bool recordsOnly) {
  std::map<std::string, std::string> texts;
  if (!fs::is_directory(folder)) return texts;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || (recordsOnly && !IsSaveRecord(entry.path()))) continue;
    texts[fs::relative(entry.path(), folder).generic_string()] = ReadText(entry.path());
  }
  return texts;
}

inline SessionRecord ReadSession(const fs::path& dataDir, const std::vector<std::string>& eventsFiles) {
  SessionRecord record;
  for (const auto& name : eventsFiles) record.events[name] = ReadText(dataDir / name);
  record.saves = TextsUnder(dataDir / "SaveData", true);
  record.analytics = TextsUnder(dataDir / "analytics", false);
  // A failed write's message names the file, in the run's own temporary folder.
  const std::string folder = dataDir.string();
  for (auto& [name, text] : record.analytics)
    for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
      text.replace(at, folder.size(), "<data folder>");
  record.ledger = ReadText(dataDir / SL::GameCore::kLocalStoreLedgerFileName);
  return record;
}

// Each text of `b` equals that of `a`, file by file, naming the first differing line.
inline void ExpectSameTexts(const std::map<std::string, std::string>& a,
                            const std::map<std::string, std::string>& b, std::string_view kind) {
  for (const auto& [name, text] : a) {
    const auto other = b.find(name);
    if (other == b.end()) {
      ADD_FAILURE() << "the second run wrote no " << kind << " " << name;
      continue;
    }
    const std::string difference = FirstDifference(text, other->second);
    EXPECT_TRUE(difference.empty()) << "the second run's " << kind << " " << name << ": " << difference;
  }
  EXPECT_EQ(a.size(), b.size()) << "the runs wrote different sets of " << kind;
}

inline void ExpectSameSessions(const SessionRecord& a, const SessionRecord& b) {
  ExpectSameTexts(a.events, b.events, "records");
  ExpectSameTexts(a.saves, b.saves, "save");
  ExpectSameTexts(a.analytics, b.analytics, "analytics");
  const std::string ledger = FirstDifference(a.ledger, b.ledger);
  EXPECT_TRUE(ledger.empty()) << "the second run's store ledger: " << ledger;
}

// The golden set under `folder`: the records' files, SaveData/, analytics/ and the ledger. A file the set
// holds and the session no longer writes is a difference too.
inline void ExpectMatchesGoldenFolder(const std::map<std::string, std::string>& texts,
                                      const fs::path& folder) {
  if (UpdatingGoldens()) fs::remove_all(folder);
  for (const auto& [name, text] : texts) ExpectMatchesGolden(text, folder / name);
  if (UpdatingGoldens()) return;
  for (const auto& [name, text] : TextsUnder(folder, false))
    EXPECT_TRUE(texts.contains(name))
        << "the session wrote no " << (folder / name).string() << " (RH_UPDATE_GOLDEN=1 rewrites)";
}

inline void ExpectMatchesGoldenSession(const SessionRecord& session, const fs::path& fixtures) {
  for (const auto& [name, text] : session.events) ExpectMatchesGolden(text, fixtures / name);
  ExpectMatchesGoldenFolder(session.saves, fixtures / "SaveData");
  ExpectMatchesGoldenFolder(session.analytics, fixtures / "analytics");
  ExpectMatchesGolden(session.ledger, fixtures / "LocalStoreLedger.jsonl");
}

}  // namespace ScriptedWorld

}  // namespace TW::RH::Tests::World
