// The save set of the packed game, headless: what a window and a purchase write (counted through the file
// layer), and a save set written before sets were committed together loading as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Files/FileSync.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Data/IapDataContainer.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/TimeManagement/TimeManager.h"
#include "Engine/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "ScenicLogic/Loader/SaveDeserializationErrorEvent.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "TestPaths.h"

namespace TW::RH::Tests::PlayedSaveSet {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
namespace fs = std::filesystem;
using Common::Files::SyncCounts;

struct SaveErrors : CL::Events::Receiver {
  explicit SaveErrors(CL::Events::EventManager& bus) { bus.SubscribeTo<&SaveErrors::On>(this); }
  void On(const SL::Loader::SaveDeserializationErrorEvent& e) { messages.push_back(e.Message); }
  std::vector<std::string> messages;
};

int64_t Hard(SL::GameHost& host) {
  return SL::GameCoreExtensions::CurrencyManager(host.Core())->GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
}

uint64_t CommittedGeneration(const fs::path& dataFolder) {
  const std::string text = ReadFile(dataFolder / "SaveData" / "commit.json");
  return text.empty() ? 0 : nlohmann::json::parse(text).at("Generation").get<uint64_t>();
}

std::map<std::string, std::string> RecordFiles(const fs::path& dataFolder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dataFolder / "SaveData"))
    if (entry.path().extension() == ".dat") files[entry.path().filename().string()] = ReadFile(entry.path());
  return files;
}

// The flushes to the disk that `play` made, once every save it asked for is written; `changed` gets the
// names of the record files it changed.
SyncCounts SyncsOf(HeadlessGame& game, const std::function<void()>& play, std::set<std::string>& changed) {
  auto& store = *game.Host().Core().StateProvider();
  EXPECT_EQ(store.Save(false), CL::StateLoading::SaveStatus::Written);
  const auto files = RecordFiles(game.DataFolder());
  const SyncCounts before = Common::Files::Syncs();
  play();
  // Waits for the asynchronous saves still writing; anything they left unwritten it writes.
  EXPECT_EQ(store.Save(false), CL::StateLoading::SaveStatus::Written);
  const SyncCounts after = Common::Files::Syncs();
  for (const auto& [name, text] : RecordFiles(game.DataFolder()))
    if (!files.contains(name) || files.at(name) != text) changed.insert(name);
  return {after.Files - before.Files, after.Folders - before.Folders};
}

TEST(PlayedSaveSet, TwentyWindowsWriteNothingOfTheirOwnAndAPurchaseCommitsItsGrantInOneSet) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  Engine::Ui::UiTestDriver ui(game.Host().Ui());
  const std::string window = "BattleWindows/TalentsWindow";
  std::set<std::string> changed;
  const SyncCounts windows = SyncsOf(game, [&] {
    for (int i = 0; i < 20; ++i) {
      game.Host().Bus()->PushEvent(
          SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::TalentsWindowData>(), true));
      ASSERT_TRUE(game.RunUntil([&] { return ui.Exists(window) && ui.IsActive(window); }));
      game.Host().Bus()->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
      ASSERT_TRUE(game.RunUntil([&] { return !ui.IsActive(window); }));
    }
  }, changed);
  std::cout << "20 windows: " << windows.Files << " files and " << windows.Folders << " folders flushed\n";
  // The windows themselves change nothing: what was written is what the time played meanwhile changed (the
  // play time, the battle session's clock), and only at the closings that found it changed.
  const std::set<std::string> clocks = {SL::Loader::Saves::PerFileStateProvider::StateFileName(CL::TimeManagement::TimeManager::kFullTypeName),
                                        SL::Loader::Saves::PerFileStateProvider::StateFileName(CL::BattleLogic::BattleManager::kFullTypeName)};
  for (const auto& name : changed) EXPECT_TRUE(clocks.contains(name)) << name << " written for a window";
  EXPECT_LE(windows.Folders, 20u * 2u) << "at most one commit a closing";
  EXPECT_LE(windows.Files, 20u * (clocks.size() + 1)) << "of those records alone";

  auto& shop = *SL::GameCoreExtensions::ShopManager(game.Host().Core());
  const auto& catalogue = *SL::GameCoreExtensions::DefsManager(game.Host().Core())->IapDataContainer();
  const uint64_t generation = CommittedGeneration(game.DataFolder());
  changed.clear();
  const SyncCounts purchase = SyncsOf(game, [&] {
    std::optional<bool> paid;
    shop.TryToBuyCoinPack(catalogue.CoinPacks.at("coins_small"),
                          [&paid](const CL::Shop::IapResult& r, auto) { paid = r.IsSuccess(); });
    ASSERT_TRUE(game.RunUntil([&paid] { return paid.has_value(); }));
    EXPECT_EQ(paid, true);
  }, changed);
  std::cout << "a purchase: " << purchase.Files << " files and " << purchase.Folders << " folders flushed\n";
  // The grant's commit (the wallet, the shop's applied transaction and counters), then the one the root
  // asks for after every purchase, of what the purchase's notices changed afterwards (analytics counters).
  // Each commit flushes its records and the commit file once and the save folder twice; the store's ledger
  // is written at the payment and at the acknowledgement, one file and its folder each.
  ASSERT_GE(purchase.Folders, 2u);
  const uint64_t commits = (purchase.Folders - 2u) / 2u;
  std::cout << "a purchase: " << commits << " commits of " << changed.size() << " records\n";
  EXPECT_EQ(purchase.Folders % 2u, 0u);
  EXPECT_GE(commits, 1u);
  EXPECT_LE(commits, 2u);
  EXPECT_GE(purchase.Files, changed.size() + commits + 2u);
  EXPECT_LE(purchase.Files, 2u * changed.size() + commits + 2u);
  EXPECT_GT(CommittedGeneration(game.DataFolder()), generation);
}

TEST(PlayedSaveSet, ASaveSetWrittenBeforeCommitsLoadsAsItStands) {
  HeadlessGame game;
  SaveErrors* errors = nullptr;
  std::unique_ptr<SaveErrors> watch;
  game.Restart(HeadlessGame::kStartMilliseconds + 60'000, [&] {
    const fs::path set = FixturesDir() / "Saves" / "SaveSet";
    fs::remove_all(game.DataFolder() / "SaveData");
    fs::copy(set, game.DataFolder(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  });
  watch = std::make_unique<SaveErrors>(*game.Host().Bus());
  errors = watch.get();
  ASSERT_TRUE(game.RunUntil([&] { return game.Host().Core().IsInitialized(); }));
  game.Run(10);
  auto& shop = *SL::GameCoreExtensions::ShopManager(game.Host().Core());
  EXPECT_EQ(Hard(game.Host()), 200) << "the first coin pack, paid twice and not again";
  EXPECT_EQ(shop.TotalPurchasesCount(), 1);
  EXPECT_EQ(shop.GetTimeToOpen("chest_1"), 1'767'272'403'672) << "the free chest's wait";
  const auto store = CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::Shop::LocalStore>();
  ASSERT_EQ(store->Ledger().size(), 1u);
  EXPECT_EQ(store->Ledger()[0].State, CL::Shop::TransactionState::Acknowledged);
  EXPECT_EQ(store->LedgerProblem(), std::nullopt);
  EXPECT_TRUE(errors->messages.empty()) << errors->messages.front();
  for (const auto& entry : fs::directory_iterator(game.DataFolder() / "SaveData"))
    EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace TW::RH::Tests::PlayedSaveSet
