// The save set of the packed game, headless: what a window and a purchase write (counted through the file
// layer), and a save set written before sets were committed together loading as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Files/FileSync.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/TimeManagement/TimeManager.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Analytics/AnalyticsManager.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "ScenicLogic/Loader/SaveDeserializationErrorEvent.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "TestPaths.h"
#include "WindowPaths.h"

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
  return SL::GameCoreExtensions::CurrencyManager(host.Core())
      ->GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
}

std::map<std::string, std::string> RecordFiles(const fs::path& dataFolder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dataFolder / "SaveData"))
    if (entry.path().extension() == ".dat") files[entry.path().filename().string()] = ReadFile(entry.path());
  return files;
}

// The flushes to the disk that `play` made, once every save it asked for is written; `changed` gets the
// names of the record files it changed. Starts from a save of everything, so nothing earlier is left.
SyncCounts SyncsOf(HeadlessGame& game, const std::function<void()>& play, std::set<std::string>& changed) {
  auto& store = *game.Host().Core().StateProvider();
  EXPECT_EQ(store.Save(false), CL::StateLoading::SaveStatus::Written);
  const auto files = RecordFiles(game.DataFolder());
  const SyncCounts before = Common::Files::Syncs();
  play();
  // The writer commits in order: once an asynchronous save asked for now has ended, so have all earlier ones.
  std::optional<CL::StateLoading::SaveStatus> last;
  (void)store.Save(true, [&last](CL::StateLoading::SaveStatus status) { last = status; });
  EXPECT_TRUE(game.RunUntil([&last] { return last.has_value(); }));
  EXPECT_EQ(last, CL::StateLoading::SaveStatus::Written);
  const SyncCounts after = Common::Files::Syncs();
  for (const auto& [name, text] : RecordFiles(game.DataFolder()))
    if (!files.contains(name) || files.at(name) != text) changed.insert(name);
  return {after.Files - before.Files, after.Folders - before.Folders};
}

int64_t SavedPlayTime(const fs::path& dataFolder) {
  const std::string name =
      SL::Loader::Saves::PerFileStateProvider::StateFileName(CL::TimeManagement::TimeManager::kFullTypeName);
  return nlohmann::json::parse(ReadFile(dataFolder / "SaveData" / name))
      .at("TotalGameTime")
      .at("value")
      .get<int64_t>();
}

TEST(PlayedSaveSet, TwentyWindowsWriteNothingAndAPurchaseIsOneCommit) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  Engine::Ui::UiTestDriver ui(game.Host().Ui());
  // In turn the talents, which leave the game running, and the settings, which pause it.
  const std::pair<std::string, std::shared_ptr<SL::Battle::Types::IWindowData>> kWindows[] = {
      {Tests::WindowPaths::TalentsWindow::kWindow, std::make_shared<SL::Battle::Types::TalentsWindowData>()},
      {Tests::WindowPaths::SettingsWindow::kWindow, SL::Battle::Types::SettingsWindowData::Default()}};
  std::set<std::string> changed;
  int64_t playTime = 0;
  const SyncCounts windows = SyncsOf(
      game,
      [&] {
        playTime = SavedPlayTime(game.DataFolder());
        for (int i = 0; i < 20; ++i) {
          const std::string& window = kWindows[i % 2].first;
          const auto& data = kWindows[i % 2].second;
          game.Host().Bus()->PushEvent(SL::Battle::BattleShowWindowEvent(data, true));
          ASSERT_TRUE(game.RunUntil([&] { return ui.Exists(window) && ui.IsActive(window); }));
          game.Host().Bus()->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
          ASSERT_TRUE(game.RunUntil([&] { return !ui.IsActive(window); }));
        }
      },
      changed);
  std::cout << "20 windows: " << windows.Files << " files and " << windows.Folders << " folders flushed\n";
  // Each closing saves; what moved meanwhile is the play time, the hero's health and the last visit (a pause
  // marks it), which wait for a real change.
  EXPECT_EQ(windows.Files, 0u);
  EXPECT_EQ(windows.Folders, 0u);
  for (const auto& name : changed) ADD_FAILURE() << name << " written for a window";
  // A save the player may leave after (pause, quit) takes the play time the windows lasted.
  ASSERT_EQ(game.Host().Core().StateProvider()->Save(false), CL::StateLoading::SaveStatus::Written);
  EXPECT_GT(SavedPlayTime(game.DataFolder()), playTime);

  auto& shop = *SL::GameCoreExtensions::ShopManager(game.Host().Core());
  const auto& catalogue = *SL::GameCoreExtensions::DefsManager(game.Host().Core())->IapDataContainer();
  changed.clear();
  const SyncCounts purchase = SyncsOf(
      game,
      [&] {
        std::optional<bool> paid;
        shop.TryToBuyCoinPack(catalogue.CoinPacks.at("coins_small"),
                              [&paid](const CL::Shop::IapResult& r, auto) { paid = r.IsSuccess(); });
        ASSERT_TRUE(game.RunUntil([&paid] { return paid.has_value(); }));
        EXPECT_EQ(paid, true);
      },
      changed);
  std::cout << "a purchase: " << purchase.Files << " files and " << purchase.Folders << " folders flushed, "
            << changed.size() << " records\n";
  // One commit: the grant with what its notices changed (analytics counters, restorable packs, the account's
  // progress), each record and the commit file flushed once, the folder twice; and the store's ledger,
  // written at the payment and at the acknowledgement, one file and its folder each.
  EXPECT_EQ(purchase.Folders, 2u + 2u) << "one commit";
  EXPECT_EQ(purchase.Files, changed.size() + 1u + 2u);
  for (const auto& record :
       {CL::Currency::CurrencyManager::kFullTypeName, CL::Shop::ShopManager::kFullTypeName,
        SL::Analytics::AnalyticsManager::kFullTypeName})
    EXPECT_TRUE(changed.contains(SL::Loader::Saves::PerFileStateProvider::StateFileName(record))) << record;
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
