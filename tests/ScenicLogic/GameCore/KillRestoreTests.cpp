// A game killed at a random moment (SIGKILL: nothing of it runs any more) starts again from what it
// had saved: every state file reads whole, and the records come back.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Currency/BattleCurrencySystem.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/WorldEvents.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "KilledGame.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Loader/SaveDeserializationErrorEvent.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
namespace fs = std::filesystem;

// The child: starts the game, switches vibration off, then plays on with a save started every frame,
// telling the parent of each frame through `out`, until it is killed.
[[noreturn]] void PlayUntilKilled(const fs::path& dataDir, int out) {
  Engine::Application application({.gameName = "RH", .version = "test", .dataFolder = dataDir});
  TW::RH::Tests::SwitchTutorialOff(dataDir);
  Engine::TestLoop* loop = nullptr;
  auto host = Tests::MakeGameHost(application, loop);
  const auto sessionStarted = [&host] {
    const auto battle = ScenicLogic::GameCoreExtensions::BattleManager(host->Core());
    return host->Core().IsInitialized() && battle && battle->HasSavedSession();
  };
  for (int i = 0; i < 600 && !sessionStarted(); ++i) loop->Step();
  if (!sessionStarted()) ::_exit(3);
  ScenicLogic::GameCoreExtensions::HapticManager(host->Core())->SetHapticEnabled(false);
  host->Core().OnApplicationFocus(false);  // written before the parent is told
  for (int32_t level = 1;; ++level) {
    host->Bus()->PushEvent(CoreLogic::LevelChangedEvent{level, level + 1});
    loop->Step();
    const char frame = 'f';
    if (::write(out, &frame, 1) != 1) ::_exit(4);
  }
}

struct ErrorEvents : CoreLogic::Events::Receiver {
  void OnError(const ScenicLogic::Loader::SaveDeserializationErrorEvent& e) { messages.push_back(e.Message); }
  void OnBattleStarted(const CoreLogic::BattleLogic::Events::BattleStartedEvent&) { ++battlesStarted; }
  std::vector<std::string> messages;
  int battlesStarted = 0;
};

TEST(KillRestore, AGameKilledAtARandomMomentStartsAgainFromItsSaves) {
  const Tests::TempDir temp;
  const fs::path& dataDir = temp.Path();
  std::mt19937 random(std::random_device{}());

  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    Tests::KilledChild child([&dataDir](int out) { PlayUntilKilled(dataDir, out); });
    ASSERT_TRUE(child.Started());
    // Kill it after a random number of its frames, each with a save under way.
    const int frames = 1 + static_cast<int>(random() % 120);
    char frame = 0;
    int seen = 0;
    while (seen < frames && ::read(child.In(), &frame, 1) == 1) ++seen;
    const int status = child.Kill();
    ASSERT_EQ(seen, frames) << "the child stopped on its own, status " << status;

    Engine::Application application({.gameName = "RH", .version = "test", .dataFolder = dataDir});
    TW::RH::Tests::SwitchTutorialOff(dataDir);
    Engine::TestLoop* loop = nullptr;
    auto host = Tests::MakeGameHost(application, loop);
    ErrorEvents errors;
    host->Bus()->SubscribeTo<&ErrorEvents::OnError>(&errors);
    host->Bus()->SubscribeTo<&ErrorEvents::OnBattleStarted>(&errors);
    for (int i = 0; i < 600 && !host->Core().IsInitialized(); ++i) loop->Step();
    ASSERT_TRUE(host->Core().IsInitialized()) << host->Core().StartupFailure().value_or("");
    for (int i = 0; i < 10; ++i) loop->Step();
    EXPECT_FALSE(ScenicLogic::GameCoreExtensions::HapticManager(host->Core())->HapticEnabled());
    EXPECT_EQ(errors.battlesStarted, 0) << "the saved session is restored, not started anew";
    EXPECT_TRUE(ScenicLogic::GameCoreExtensions::BattleManager(host->Core())->HasSavedSession());
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    for (const auto& entry : fs::directory_iterator(dataDir / "SaveData"))
      EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
  }
}

// The child: opens the results over a run that won 40 soft currency, watches their advert and tells the
// parent the wallet's soft currency after it (eight bytes) a few frames later; then waits to be killed
// with the results still up.
[[noreturn]] void WatchTheResultsAdvertUntilKilled(const fs::path& dataDir, int out) {
  Engine::Application application({.gameName = "RH", .version = "test", .dataFolder = dataDir});
  TW::RH::Tests::SwitchTutorialOff(dataDir);
  Engine::TestLoop* loop = nullptr;
  auto host = Tests::MakeGameHost(application, loop);
  const auto battle = [&host] { return ScenicLogic::GameCoreExtensions::BattleManager(host->Core()); };
  if (!TW::RH::Tests::PlayFromHub(*host, [loop] { loop->Step(); }) || !host->Core().IsInitialized())
    ::_exit(3);
  for (int i = 0; i < 120; ++i) loop->Step();
  battle()->CollectNpcLoot(40, 0);
  host->Bus()->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
      std::make_shared<ScenicLogic::Battle::Types::FinishBattleWindowData>(), true));
  Engine::Ui::UiTestDriver ui(host->Ui());
  const std::string ads = Tests::WindowPaths::FinishBattleWindow::kFinishViewButtonsAds;
  int frame = 0;
  // A run whose roll offers the advert: the session's next draw is one that passes.
  for (; frame < 900 && !(ui.Exists(ads) && ui.IsActive(ads) && ui.Interactable(ads)); ++frame) {
    auto& random = *battle()->Random();
    for (Common::SystemRandom peek = random; peek.NextDouble() >= 0.5; peek = random)
      (void)random.NextDouble();
    loop->Step();
  }
  if (frame == 900) ::_exit(5);
  ui.Press(ads);
  // The local ad network answers the advert half a second of real time later.
  loop->Step(60);
  const int64_t soft = ScenicLogic::GameCoreExtensions::CurrencyManager(host->Core())
                           ->GetCurrencyAmount(CoreLogic::Currency::CurrencyType::Soft);
  // The paid advert's save is written in the background: report once the wallet's file holds the amount, so
  // the kill comes after that milestone (a window that never saves makes the child give up with 6).
  const std::string saved = fmt::format("\"CurrencyAmount\":{{\"Soft\":{},", soft);
  const auto written = [&] {
    for (const auto& entry : fs::directory_iterator(dataDir / "SaveData"))
      if (entry.path().extension() == ".dat" &&
          Tests::ReadFile(entry.path()).find(saved) != std::string::npos)
        return true;
    return false;
  };
  for (int i = 0; !written(); ++i) {
    if (i == 2000) ::_exit(6);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (::write(out, &soft, sizeof soft) != sizeof soft) ::_exit(4);
  for (;;) loop->Step();
}

TEST(KillRestore, TheResultsAdvertPaidBeforeAKillIsThereOnceAtTheNextStart) {
  const Tests::TempDir temp;
  Tests::KilledChild child([&temp](int out) { WatchTheResultsAdvertUntilKilled(temp.Path(), out); });
  ASSERT_TRUE(child.Started());
  int64_t paid = -1;
  const bool told = ::read(child.In(), &paid, sizeof paid) == sizeof paid;
  const int status = child.Kill();
  ASSERT_TRUE(told) << "the child stopped on its own, status " << WEXITSTATUS(status);

  Engine::Application application({.gameName = "RH", .version = "test", .dataFolder = temp.Path()});
  TW::RH::Tests::SwitchTutorialOff(temp.Path());
  Engine::TestLoop* loop = nullptr;
  auto host = Tests::MakeGameHost(application, loop);
  for (int i = 0; i < 600 && !host->Core().IsInitialized(); ++i) loop->Step();
  ASSERT_TRUE(host->Core().IsInitialized()) << host->Core().StartupFailure().value_or("");
  for (int i = 0; i < 120; ++i) loop->Step();
  const auto wallet = ScenicLogic::GameCoreExtensions::CurrencyManager(host->Core());
  EXPECT_EQ(wallet->GetCurrencyAmount(CoreLogic::Currency::CurrencyType::Soft), paid)
      << "the advert's 40 kept once, not lost with the kill";
  EXPECT_GE(paid, 40);
  Engine::Ui::UiTestDriver ui(host->Ui());
  EXPECT_FALSE(ui.Exists(Tests::WindowPaths::FinishBattleWindow::kWindow) &&
               ui.IsActive(Tests::WindowPaths::FinishBattleWindow::kWindow))
      << "the results are not offered again";
}

}  // namespace
