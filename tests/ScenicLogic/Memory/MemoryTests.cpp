/*
 * Checks when the game may go on with the memory or storage it has, how a low-memory notice
 * travels, and what the cache cleaner deletes. The fixture puts a controller into its own world
 * with a fake device, so a test sets byte counts and reads back answers, callbacks and log lines.
 * Tests that need a log, an application or a scheduler lend them through a SingletonHost scope.
 * The cache test works apart from the fixture, on a copied folder tree with links leading out of
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Injection/SingletonHost.h"
#include "ScenicLogic/MemoryManagement/MemoryManagementController.h"
#include "ScenicLogic/Utility/Cache/CacheCleaner.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH;
using ScenicLogic::MemoryManagement::MemoryDevice;
using ScenicLogic::MemoryManagement::MemoryManagementController;
namespace Events = ScenicLogic::MemoryManagement::Events;
namespace fs = std::filesystem;

constexpr int64_t kMb = 1048576;

// Sizes are bytes, while the controller reports megabytes. The comma operator counts the call
// before giving the value, so a test can prove that the device was left alone.
struct FakeDevice final : MemoryDevice {
  int64_t available = 0;
  int64_t total = 0;
  int64_t storage = 0;
  int reads = 0;
  int64_t AvailableRamBytes() override { return ++reads, available; }
  int64_t TotalRamBytes() override { return ++reads, total; }
  int64_t FreeStorageBytes() override { return ++reads, storage; }
};

class MemoryTest : public testing::Test {
 protected:
  void SetUp() override {
    logged_ =
        engineLog_.MessageLogged.Connect([this](const Engine::LogMessage& m) { log_.emplace_back(m.text); });
  }
  // Runs while engineLog_ and log_ still exist; world_ is declared before them, so its own
  // destruction comes after theirs.
  void TearDown() override { world_.Shutdown(); }
  MemoryManagementController& Controller(std::shared_ptr<FakeDevice> device, bool onPhone) {
    auto& controller = world_.CreateGameObject("Memory").AddComponent<MemoryManagementController>();
    controller.SetDevice(std::move(device), onPhone);
    return controller;
  }

  Engine::World world_;
  Engine::Log engineLog_;
  std::vector<std::string> log_;
  TW::RH::Common::Connection logged_;
};

TEST_F(MemoryTest, OnAPhoneEachQuestionHoldsItsThreshold) {
  enum class Question { Ram, LowRamDevice, AdsCaching, SaveStorage, AdsStorage };
  struct Case {
    Question question;
    int64_t bytes;
    bool answer;
    std::optional<float> reported;  // the measure handed to the callback
  };
  // The measure is cut to whole megabytes before the comparison, and the limit itself still counts
  // as too little: 301 MB less one byte becomes 300 and fails, as does exactly 300. IsLowRamDevice
  // answers the other way round: 3072 is low, 3073 is not.
  const std::vector<Case> cases = {
      {Question::Ram, 300 * kMb, false, 300.0f},
      {Question::Ram, 301 * kMb, true, std::nullopt},
      {Question::Ram, 301 * kMb - 1, false, 300.0f},
      {Question::LowRamDevice, 3072 * kMb, true, std::nullopt},
      {Question::LowRamDevice, 3073 * kMb, false, std::nullopt},
      {Question::AdsCaching, 4096 * kMb, false, std::nullopt},
      {Question::AdsCaching, 4097 * kMb, true, std::nullopt},
      {Question::SaveStorage, 5 * kMb, false, 5.0f},
      {Question::SaveStorage, 6 * kMb, true, std::nullopt},
      {Question::SaveStorage, kMb - 1, false, 0.0f},
      {Question::AdsStorage, 250 * kMb, false, 250.0f},
      {Question::AdsStorage, 251 * kMb, true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "question " << static_cast<int>(c.question) << ", bytes " << c.bytes);
    auto device = std::make_shared<FakeDevice>();
    device->available = device->total = device->storage = c.bytes;
    // A new controller for each case, because the total is kept after its first reading.
    auto& controller = Controller(device, true);
    std::optional<float> reported;
    bool answer = false;
    switch (c.question) {
      case Question::Ram:
        answer = controller.IsEnoughRamMemory(
            [&](const Events::NotEnoughRamToShowAds& e) { reported = e.CurrentMemory; });
        break;
      case Question::LowRamDevice:
        answer = controller.IsLowRamDevice();
        break;
      case Question::AdsCaching:
        answer = controller.IsEnoughTotalRamForAdsCaching();
        break;
      case Question::SaveStorage:
        answer = controller.HasStorageSpaceForStateSave(
            [&](const Events::NotEnoughDiskSpaceToSaveState& e) { reported = e.CurrentMemory; });
        break;
      case Question::AdsStorage:
        answer = controller.HasNormalStorageSpace(
            [&](const Events::NotEnoughDiskSpaceToLoadAds& e) { reported = e.CurrentMemory; });
        break;
    }
    EXPECT_EQ(answer, c.answer);
    // An empty optional means that the callback must not run; comparing optionals checks both the
    // call and its value.
    EXPECT_EQ(reported, c.reported);
  }
}

TEST_F(MemoryTest, OffThePhoneEveryQuestionLetsTheGameGoOnWithoutReadingTheDevice) {
  const auto device = std::make_shared<FakeDevice>();  // reports nothing at all
  auto& controller = Controller(device, false);
  int callbacks = 0;
  EXPECT_TRUE(controller.IsEnoughRamMemory([&](const auto&) { ++callbacks; }));
  EXPECT_TRUE(controller.IsEnoughRamMemory([&](const auto&) { ++callbacks; }, true));
  EXPECT_TRUE(controller.IsEnoughTotalRamForAdsCaching());
  EXPECT_FALSE(controller.IsLowRamDevice());
  EXPECT_TRUE(controller.HasStorageSpaceForStateSave([&](const auto&) { ++callbacks; }));
  EXPECT_TRUE(controller.HasNormalStorageSpace([&](const auto&) { ++callbacks; }));
  EXPECT_EQ(callbacks, 0);
  // The device would answer 0, which fails the limits on a phone; a count of no reads shows that
  // the answers are given without asking it.
  EXPECT_EQ(device->reads, 0);

  // On a phone too, a question about the cached sample passes until the first sample is taken.
  auto& phone = Controller(device, true);
  // Available memory is 0, so a fresh reading would have given false.
  EXPECT_TRUE(phone.IsEnoughRamMemory({}, true));
}

TEST_F(MemoryTest, TotalMemoryIsReadAndLoggedOnce) {
  const auto device = std::make_shared<FakeDevice>();
  device->total = 6000 * kMb + 5;
  auto& controller = Controller(device, true);
  ScenicLogic::Injection::SingletonHost::Scope host({.log = &engineLog_});
  EXPECT_EQ(controller.GetTotalRamMemory(), 6000.0f);
  // A second reading would now yield 0 megabytes and make IsLowRamDevice true, so the answers
  // below must come from the kept 6000.
  device->total = 1;
  EXPECT_EQ(controller.GetTotalRamMemory(), 6000.0f);
  EXPECT_FALSE(controller.IsLowRamDevice());
  EXPECT_EQ(log_, (std::vector<std::string>{"Total RAM: 6000"}));
}

TEST_F(MemoryTest, LowMemoryRaisesMemoryCleaned) {
  Engine::ApplicationDef def;
  def.gameName = "memory-tests";
  const Tests::TempDir data;
  def.dataFolder = data.Path();
  Engine::Application application(std::move(def));
  ScenicLogic::Injection::SingletonHost::Scope host({.world = &world_, .application = &application});
  auto& controller = Controller(std::make_shared<FakeDevice>(), false);
  int cleaned = 0;
  const auto connection = controller.MemoryCleaned.Connect([&] { ++cleaned; });
  application.ReportLowMemory();
  application.ReportLowMemory();
  EXPECT_EQ(cleaned, 2);
  // The count must stay at 2 without a step of the world: the listener has to be dropped by
  // Destroy itself, not later.
  controller.GetGameObject().Destroy();
  application.ReportLowMemory();
  EXPECT_EQ(cleaned, 2) << "the destroyed watch no longer listens";
}

TEST_F(MemoryTest, OnAPhoneASampleFallingToTheThresholdGivesOneLowMemoryNoticePerFall) {
  Engine::ApplicationDef def;
  def.gameName = "memory-tests";
  const Tests::TempDir data;
  def.dataFolder = data.Path();
  Engine::Application application(std::move(def));
  Engine::TestLoop loop(world_);
  // The scheduler runs on the loop's time and as one of its services, so Advance is what moves the
  // sampling on. The host gets a bare pointer; ownership stays with the shared pointers.
  auto scheduler = std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  loop.AddService(scheduler);
  ScenicLogic::Injection::SingletonHost::Scope host(
      {.world = &world_, .application = &application, .scheduler = scheduler.get()});
  int notices = 0;
  const auto connection = application.LowMemory.Connect([&] { ++notices; });
  const auto device = std::make_shared<FakeDevice>();
  // The samples run 500, 300, 301, 120. The fall to 300 gives a notice, 301 arms it again by being
  // just above the limit, and 120 gives the second. The step at 301 has to last long enough for a
  // sample, or the rise would go unseen.
  device->available = 500 * kMb;
  (void)Controller(device, true);
  loop.Advance(1.5);
  EXPECT_EQ(notices, 0);
  device->available = 300 * kMb;
  loop.Advance(3.0);
  EXPECT_EQ(notices, 1) << "once while it stays low";
  device->available = 301 * kMb;
  loop.Advance(1.0);
  device->available = 120 * kMb;
  loop.Advance(1.0);
  EXPECT_EQ(notices, 2) << "again after it rose";
  // Shut down here, while the loop, scheduler and application still exist; TearDown runs after
  // these locals are gone.
  world_.Shutdown();
}

std::vector<std::string> Tree(const fs::path& root) {
  std::vector<std::string> entries;
  // The iterator does not enter linked directories by default, so a link appears as one entry
  // marked with @. Its order is unspecified, hence the sort.
  for (fs::recursive_directory_iterator it(root), end; it != end; ++it) {
    entries.push_back(it->path().lexically_relative(root).generic_string() + (it->is_symlink() ? "@" : ""));
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

TEST(CacheCleaner, RemovesTheGamesSubFoldersOnlyAndFollowsNoLink) {
  const Tests::TempDir homeDir;
  const fs::path home = homeDir.Path();
  const fs::path game = home / "cleaner-game";
  fs::copy(Tests::FixturesDir() / "Cache" / "game", game, fs::copy_options::recursive);
  // Beside the game's folder: another program's cache, and a folder the game's links point into.
  fs::create_directories(home / "other-program");
  { std::ofstream(home / "other-program" / "theirs.txt") << "theirs"; }
  fs::create_directories(home / "outside");
  { std::ofstream(home / "outside" / "precious.txt") << "precious"; }
  // One link sits inside a folder that will be deleted, the other directly in the game's folder;
  // deleting through either would empty home/outside.
  fs::create_directory_symlink(home / "outside", game / "Downloads" / "link-out");
  fs::create_directory_symlink(home / "outside", game / "Linked");

  Engine::ApplicationDef def;
  def.gameName = "cleaner-game";
  def.dataFolder = home / "data";
  def.environment = [&](const char* name) -> std::optional<std::string> {
    if (std::string_view(name) == "XDG_CACHE_HOME") return home.string();
    return std::nullopt;
  };
  Engine::Application application(std::move(def));
  // Must be an ASSERT: the cleaning below deletes folders, so the test has to stop here if the
  // cache path leads anywhere but the copy.
  ASSERT_EQ(application.TemporaryCacheFolder(), game);

  Engine::Log log;
  std::vector<std::string> lines;
  const auto logged =
      log.MessageLogged.Connect([&](const Engine::LogMessage& m) { lines.emplace_back(m.text); });
  ScenicLogic::Utility::Cache::CacheCleaner::ClearAllCacheFolders(application, log);

  EXPECT_EQ(lines, std::vector<std::string>{"Try delete folder: " + game.string()});
  // Downloads is gone with the link inside it, while ShaderCache, the top-level link and the loose
  // file remain.
  EXPECT_EQ(Tree(game),
            (std::vector<std::string>{"Linked@", "ShaderCache", "ShaderCache/shader.bin", "readme.txt"}));
  EXPECT_EQ(Tree(home / "outside"), (std::vector<std::string>{"precious.txt"}));
  EXPECT_EQ(Tree(home / "other-program"), (std::vector<std::string>{"theirs.txt"}));
}

}  // namespace
