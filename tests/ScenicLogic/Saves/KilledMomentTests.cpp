// Moments that change several records at once, played in a child process that the test kills with SIGKILL
// at random moments and starts again on the same data folder, round after round: a coin pack bought from
// the local store, a chest opened for hard currency, a daily quests' reward taken. After every restart each
// side of every moment is there exactly once: every paid transaction credited once (the first pack of each
// kind twice) and none left unacknowledged, every chest paid for opened and every one opened paid for, every
// reward taken paid once, and nothing the child told of is missing.
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "ChildRun.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "KilledGame.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "UnderSanitizers.h"

namespace TW::RH::Tests::KilledMoments {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace fs = std::filesystem;
using CL::Shop::TransactionState;

// Each round starts the game once, about six times dearer under the sanitizers: there a tenth of the rounds
// still runs every write and read of a moment under them, and the plain build tries the kill at 200 moments.
#ifdef RH_UNDER_ASAN
constexpr int kRounds = 20;
#else
constexpr int kRounds = 200;
#endif
const std::vector<std::string> kPacks = {"coins_small", "coins_big"};
constexpr const char* kChest = "chest_1";
// The daily quests' bar reward of 20 points, 10 hard currency.
constexpr const char* kDailyReward = "bar_20";
constexpr int64_t kDailyRewardHard = 10;

// One line to the parent, whole or not at all.
void Tell(int out, const std::string& line) {
  const std::string text = line + "\n";
  if (::write(out, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(4);
}

// The game started on `dataDir` up to its first frames after start-up, in the child.
struct ChildGame {
  explicit ChildGame(const fs::path& dataDir)
      : application({.gameName = "RH", .version = "test", .dataFolder = dataDir}),
        host(MakeGameHost(application, loop)) {
    for (int i = 0; i < 600 && !host->Core().IsInitialized(); ++i) loop->Step();
    if (!host->Core().IsInitialized()) ::_exit(3);
    loop->Step(2);
  }
  CL::Shop::ShopManager& Shop() { return *ScenicLogic::GameCoreExtensions::ShopManager(host->Core()); }
  CL::Currency::CurrencyManager& Wallet() {
    return *ScenicLogic::GameCoreExtensions::CurrencyManager(host->Core());
  }
  int64_t Hard() { return Wallet().GetCurrencyAmount(CL::Currency::CurrencyType::Hard); }

  Engine::Application application;
  Engine::TestLoop* loop = nullptr;
  std::unique_ptr<ScenicLogic::GameHost> host;
};

// The child of the purchase rounds: tells what the start found ("start <hard> <paid and unacknowledged>"),
// then buys packs in turn, telling each success as it reaches the player ("bought <transaction>").
[[noreturn]] void BuyPacksUntilKilled(const fs::path& dataDir, int out) {
  ChildGame game(dataDir);
  const auto store = CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::Shop::LocalStore>();
  size_t unacknowledged = 0;
  for (const auto& entry : store->Ledger()) unacknowledged += entry.State == TransactionState::Paid ? 1 : 0;
  Tell(out, fmt::format("start {} {}", game.Hard(), unacknowledged));
  const auto& catalogue =
      *ScenicLogic::GameCoreExtensions::DefsManager(game.host->Core())->IapDataContainer();
  for (size_t n = 0;; ++n) {
    std::optional<std::string> bought;
    bool answered = false;
    game.Shop().TryToBuyCoinPack(catalogue.CoinPacks.at(kPacks[n % kPacks.size()]),
                                 [&](const CL::Shop::IapResult& result, auto) {
                                   answered = true;
                                   if (result.IsSuccess()) bought = result.TransactionId;
                                 });
    for (int i = 0; i < 60 && !answered; ++i) game.loop->Step();
    if (!bought) ::_exit(5);
    Tell(out, "bought " + *bought);
    // Purchases back to back, a frame now and then: the child's time goes to the moments' writes.
    if (n % 8 == 7) game.loop->Step();
  }
}

// Before the chest rounds: a wallet for all of them, written whole.
int GiveHard(const fs::path& dataDir) {
  ChildGame game(dataDir);
  game.Wallet().AddCurrencyAmount(CL::Currency::CurrencyType::Hard, 1'000'000);
  return game.host->Core().StateProvider()->Save(false) == CL::StateLoading::SaveStatus::Written ? 0 : 6;
}

// The child of the chest rounds: "start <hard> <chests opened> <price>", then opens the iron chest for
// hard currency at its full price, telling each opening that reaches the player ("opened").
[[noreturn]] void OpenChestsUntilKilled(const fs::path& dataDir, int out) {
  ChildGame game(dataDir);
  const auto stats = CL::Container::GlobalServiceProvider::GetProvider()
                         ->GetService<CL::PlayerStatistics::StatisticsManager>();
  const auto& chest = game.Shop().ChestPacks().GetData(kChest);
  const auto opened = [&] {
    return stats->GetCount(CL::PlayerStatistics::GameStatistics::ChestOpened, std::string_view(kChest)) /
           chest.Count;
  };
  game.Shop().SetDiscountAvailable(false);
  Tell(out, fmt::format("start {} {} {}", game.Hard(), opened(), game.Shop().ChestPackPrice(chest)));
  for (int openings = 0;;) {
    game.Shop().SetDiscountAvailable(false);
    bool paid = false;
    if (!game.Shop().TryToBuyChestPackForHard(
            chest, [&](const auto&, const auto& roll) { paid = roll != nullptr; }) ||
        !paid)
      ::_exit(5);
    Tell(out, "opened");
    if (++openings % 8 == 0) game.loop->Step();
  }
}

// The child of the daily quests' rounds: "start <hard> <the 20-point reward's status>", then opens that
// reward of the bar again and takes it, over and over, telling each one taken ("taken").
[[noreturn]] void TakeDailyRewardsUntilKilled(const fs::path& dataDir, int out) {
  ChildGame game(dataDir);
  const auto quests =
      CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::DailyQuests::DailyQuestsManager>();
  std::shared_ptr<CL::DailyQuests::Progress::ProgressReward> reward;
  for (const auto& candidate : quests->Rewards())
    if (candidate->Data().ID() == kDailyReward) reward = candidate;
  if (!reward) ::_exit(6);
  Tell(out, fmt::format("start {} {}", game.Hard(), static_cast<int>(reward->Status())));
  for (int taken = 0;;) {
    reward->SetStatus(CL::DailyQuests::Progress::RewardStatus::Opened);
    std::shared_ptr<CL::Rewards::RewardItems> items;
    if (!quests->TryTakeProgressReward(*reward, items)) ::_exit(5);
    Tell(out, "taken");
    if (++taken % 8 == 0) game.loop->Step();
  }
}

// The parent's end of a child: its lines as they come.
class Lines {
 public:
  explicit Lines(int in) : in_(in) {}
  // The next whole line; none at the pipe's end (a half line there is dropped) or when nothing came within
  // `timeout`.
  std::optional<std::string> Next(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    for (;;) {
      if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      pollfd poll{in_, POLLIN, 0};
      if (::poll(&poll, 1, static_cast<int>(timeout.count())) <= 0) return std::nullopt;
      char chunk[512];
      const ssize_t n = ::read(in_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

 private:
  int in_;
  std::string buffer_;
};

// A round: the child started, its start line read, then killed after a random number of its reports and a
// random wait of up to ten milliseconds (a few of its moments), so the kill falls anywhere in a moment's
// writes. Gives the start line's numbers and the reports read.
struct Round {
  std::vector<int64_t> start;
  std::vector<std::string> reports;
};
Round PlayRound(const std::function<void(int)>& play, std::mt19937& random) {
  Round round;
  KilledChild child(play);
  EXPECT_TRUE(child.Started());
  // A second reading end, so that what the child wrote before it died can be read after the kill.
  const int in = ::dup(child.In());
  Lines lines(in);
  const auto first = lines.Next();
  if (!first || first->rfind("start ", 0) != 0) {
    ADD_FAILURE() << "the child did not start: " << first.value_or("nothing") << ", status " << child.Kill();
    ::close(in);
    return round;
  }
  std::istringstream numbers(first->substr(6));
  for (int64_t n = 0; numbers >> n;) round.start.push_back(n);
  const int reports = static_cast<int>(random() % 4);
  for (int i = 0; i < reports; ++i) {
    auto line = lines.Next();
    if (!line) break;
    round.reports.push_back(std::move(*line));
  }
  std::this_thread::sleep_for(std::chrono::microseconds(random() % 10000));
  child.Kill();
  // Every line the child wrote reached the player before it: read them to the pipe's end.
  while (auto line = lines.Next()) round.reports.push_back(std::move(*line));
  ::close(in);
  return round;
}

std::mt19937 Seeded() {
  const auto seed = std::random_device{}();
  std::cout << "seed " << seed << std::endl;  // before any fork copies the buffer
  return std::mt19937(seed);
}

TEST(KilledMoments, EveryPaidCoinPackIsCreditedOnceWhereverTheKillFalls) {
  const TempDir temp;
  SwitchTutorialOff(temp.Path());
  auto random = Seeded();
  const fs::path ledgerPath = temp.Path() / ScenicLogic::GameCore::kLocalStoreLedgerFileName;
  const std::map<std::string, int64_t> rewards = {{"com.tamberworks.roguehero.coins_small", 100},
                                                  {"com.tamberworks.roguehero.coins_big", 600}};
  std::optional<int64_t> startHard;
  std::set<std::string> reported;
  const auto play = [&temp](int out) { BuyPacksUntilKilled(temp.Path(), out); };
  for (int r = 0; r < kRounds; ++r) {
    SCOPED_TRACE(fmt::format("round {}", r));
    std::optional<std::string> problem;
    const auto before = CL::Shop::LocalStore::ReadLedger(ReadFile(ledgerPath), problem);
    ASSERT_EQ(problem, std::nullopt);
    const Round round = PlayRound(play, random);
    ASSERT_EQ(round.start.size(), 2u);
    if (!startHard) startHard = round.start[0];
    // What the start found: every paid transaction credited once, the first of each pack twice.
    int64_t expected = *startHard;
    std::set<std::string> kinds;
    for (const auto& entry : before) {
      if (entry.State != TransactionState::Paid && entry.State != TransactionState::Acknowledged) continue;
      expected += rewards.at(entry.ProductId) * (kinds.insert(entry.ProductId).second ? 2 : 1);
    }
    EXPECT_EQ(round.start[0], expected) << before.size() << " transactions in the ledger";
    EXPECT_EQ(round.start[1], 0) << "a paid transaction left unacknowledged after the start";
    std::set<std::string> held;
    for (const auto& entry : before) held.insert(entry.TransactionId);
    for (const auto& id : reported)
      EXPECT_TRUE(held.contains(id)) << "the reported purchase " << id << " is gone";
    for (const auto& line : round.reports) {
      ASSERT_EQ(line.rfind("bought ", 0), 0u) << line;
      reported.insert(line.substr(7));
    }
    if (HasFatalFailure() || HasFailure()) return;
  }
  EXPECT_GT(reported.size(), static_cast<size_t>(kRounds / 2)) << "the rounds bought too little to tell";
}

TEST(KilledMoments, EveryChestPaidForIsOpenedOnceWhereverTheKillFalls) {
  const TempDir temp;
  SwitchTutorialOff(temp.Path());
  auto random = Seeded();
  ASSERT_EQ(RunInChild([&temp] { return GiveHard(temp.Path()); }), "");
  std::optional<int64_t> total;  // hard currency plus what the chests opened cost: the same at every start
  int64_t reported = 0;
  const auto play = [&temp](int out) { OpenChestsUntilKilled(temp.Path(), out); };
  for (int r = 0; r < kRounds; ++r) {
    SCOPED_TRACE(fmt::format("round {}", r));
    const Round round = PlayRound(play, random);
    ASSERT_EQ(round.start.size(), 3u);
    const int64_t hard = round.start[0];
    const int64_t opened = round.start[1];
    const int64_t price = round.start[2];
    if (!total) total = hard + price * opened;
    EXPECT_EQ(hard + price * opened, *total) << "a chest paid for and not opened, or opened and not paid for";
    EXPECT_GE(opened, reported) << "an opening the player saw is gone";
    reported = opened + static_cast<int64_t>(round.reports.size());
    if (HasFailure()) return;
  }
  EXPECT_GT(reported, kRounds / 2) << "the rounds opened too little to tell";
}

TEST(KilledMoments, EveryDailyQuestRewardTakenIsPaidOnceWhereverTheKillFalls) {
  const TempDir temp;
  SwitchTutorialOff(temp.Path());
  auto random = Seeded();
  std::optional<int64_t> hard;
  int64_t taken = 0;
  const auto play = [&temp](int out) { TakeDailyRewardsUntilKilled(temp.Path(), out); };
  for (int r = 0; r < kRounds; ++r) {
    SCOPED_TRACE(fmt::format("round {}", r));
    const Round round = PlayRound(play, random);
    ASSERT_EQ(round.start.size(), 2u);
    if (hard) {
      // Every reward the child told of is paid, and at most the one it was taking when it died besides.
      const int64_t low = *hard + kDailyRewardHard * taken;
      EXPECT_TRUE(round.start[0] == low || round.start[0] == low + kDailyRewardHard)
          << "hard currency " << round.start[0] << ", expected " << low << " or one reward more";
      EXPECT_NE(round.start[1], static_cast<int64_t>(CL::DailyQuests::Progress::RewardStatus::Opened))
          << "a reward paid and still open to take";
    }
    hard = round.start[0];
    taken = static_cast<int64_t>(round.reports.size());
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace TW::RH::Tests::KilledMoments
