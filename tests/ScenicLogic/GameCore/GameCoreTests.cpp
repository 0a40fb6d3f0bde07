// The application root over the packed content, headless, on a test loop: the start-up chain, the
// rules tick, the save triggers, pause and the accessors.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/TimeManager.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/FrameLoop.h"
#include "Engine/Ui/Text.h"
#include "EngineTesting/TestLoop.h"
#include "RulesLogSink.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"
#include "ScenicLogic/TamberWorks/GameCoreEvents.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH;
namespace fs = std::filesystem;
using CoreLogic::TimeManagement::Timestamp;
using ScenicLogic::GameCore;
using ScenicLogic::GameHost;

// A record whose every serialisation is counted: one per save of the store.
struct ProbeState final : CoreLogic::StateLoading::IState {
  static constexpr std::string_view kFullTypeName = "Tests.ProbeState";
  void WriteJson(std::string& out) const override {
    // The method is const, yet the count can rise because it lives behind a shared pointer:
    // constness covers the pointer and not the int it points to.
    ++*writes;
    out += "{}";
  }
  // Reading changes nothing, so the "{}" written by an earlier run cannot bring a count back. A
  // record starts at zero writes whatever is on disk.
  void ReadJson(const nlohmann::json&) override {}
  void ReadOrderedJson(const nlohmann::ordered_json&) override {}
  std::shared_ptr<int> writes = std::make_shared<int>(0);
};

class SaveProbe final : public CoreLogic::StateManager<ProbeState> {
 public:
  using StateManager::StateManager;
  [[nodiscard]] std::string_view FullTypeName() const override { return "Tests.SaveProbe"; }
  // Needs state_ to be set, so the tests call it after start-up has finished. Start-up itself may
  // already have saved, which is why the tests compare two readings and never check the absolute
  // count.
  [[nodiscard]] int Saves() const { return *state_->writes; }
  void Dispose() override {}

 protected:
  // A new record brings a new counter at zero, so a count taken before this call cannot be
  // compared with one taken after it.
  void CreateNewState() override { state_ = std::make_shared<ProbeState>(); }
};

// One tickable of a test: records each tick, and throws on the frame it is told to.
struct TickRecord {
  int tickable;
  int64_t frame;
  Timestamp now;
};
class Ticker final : public CoreLogic::Manager, public CoreLogic::ITickable {
 public:
  // The frame number comes in as a function, not a value: the ticker is built once but has to
  // stamp each record with the frame that is current when the tick runs.
  Ticker(int index, std::shared_ptr<std::vector<TickRecord>> ticks, std::function<int64_t()> frame,
         std::optional<int> throwOnTick, std::shared_ptr<CoreLogic::Events::EventManager> bus)
      : Manager(nullptr, nullptr, std::move(bus)),
        index_(index),
        ticks_(std::move(ticks)),
        frame_(std::move(frame)),
        throwOnTick_(throwOnTick) {}
  void Tick(Timestamp now) override {
    // The throw comes before the record is added, so the failing tick leaves no trace in ticks_:
    // with throwOnTick 5 there are four records. Without a limit the first operand is false and
    // count_ is never raised.
    if (throwOnTick_ && ++count_ == *throwOnTick_) throw std::runtime_error("the third tickable broke");
    ticks_->push_back({index_, frame_(), now});
  }
  void Dispose() override {}

 private:
  int index_;
  std::shared_ptr<std::vector<TickRecord>> ticks_;
  std::function<int64_t()> frame_;
  std::optional<int> throwOnTick_;
  int count_ = 0;
};

// The loading screen's side of the bus, and what else the root raises.
struct Screen : CoreLogic::Events::Receiver {
  explicit Screen(Engine::FrameLoop& loop) : loop(loop) {}
  void OnProgress(const ScenicLogic::SceneManagement::SceneUpdateLoadingProgressEvent& e) {
    progress.push_back(e.ProgressCount);
    // Taken from the real-time clock, as in OnHide, so that the difference between the two holds
    // even when a test has stopped the game's clock.
    if (e.ProgressCount == 100) progress100At = loop.GetTime().RealtimeSinceStartup();
  }
  void OnShow(const ScenicLogic::SceneManagement::SceneShowLoaderEvent&) { ++shows; }
  void OnFailed(const ScenicLogic::SceneManagement::SceneLoaderFailedEvent& e) {
    failures.push_back(e.Message);
  }
  void OnHide(const ScenicLogic::SceneManagement::SceneHideLoaderEvent&) {
    hiddenAt = loop.GetTime().RealtimeSinceStartup();
  }
  void OnInitialized(const TamberWorks::GameCoreInitializedEvent&) {
    ++initialized;
    // Keeps how many progress values had arrived by then, which fixes the event's place in the
    // sequence: 4 means that 0, 30, 50 and 80 were already in and the second 0 was not.
    progressAtInitialized = progress.size();
  }
  void OnPause(const CoreLogic::GameCorePauseEvent& e) { pauses.push_back(e.IsPause); }
  void OnMessage(const ScenicLogic::Meta::Meta_SystemMessageEvent& e) { messages.push_back(e.message); }
  void OnBattleStarted(const CoreLogic::BattleLogic::Events::BattleStartedEvent& e) {
    battlesStarted.push_back(e);
    // Compares with exactly 1, so a battle that starts before the initialised event, or after a
    // second one, leaves this false.
    initializedBeforeBattle = initialized == 1;
  }

  Engine::FrameLoop& loop;
  std::vector<int32_t> progress;
  std::optional<double> progress100At;
  std::optional<double> hiddenAt;
  int shows = 0;
  int initialized = 0;
  size_t progressAtInitialized = 0;
  std::vector<bool> pauses;
  std::vector<std::string> messages;
  std::vector<std::string> failures;
  std::vector<CoreLogic::BattleLogic::Events::BattleStartedEvent> battlesStarted;
  bool initializedBeforeBattle = false;
};

// The A/B service of a player whose group's definitions cannot build the managers.
class BrokenGroup final : public ScenicLogic::ABTesting::ABTesting {
 public:
  using ABTesting::ABTesting;
  // Valid JSON with an empty container: the text itself parses, and the failure comes later, when
  // the managers are built from definitions that hold nothing.
  Engine::Tasks::Task<std::optional<std::string>> GetDefinitionTextAssetAsync() override {
    co_return std::string(R"({"container":[]})");
  }
};

// One temporary data folder serves the whole test, while Start builds a new application, host and
// loop over it. A test that calls Start twice therefore plays a restart of the game on the files
// the first run left.
class GameCoreTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The host goes first because its definition holds a raw pointer to the application, which has
    // to outlive it.
    host_.reset();
    application_.reset();
  }

  // A start of the game over the data folder; `probes` adds a save probe and five tickables whose third
  // throws on its tick number `throwOnTick`.
  void Start(bool probes = false, std::optional<int> throwOnTick = std::nullopt, bool brokenGroup = false) {
    // Ends the previous run before its application is replaced below, so two hosts never work on
    // the same data folder. On a second call Screen is made anew and starts empty, whereas ticks,
    // logged and debugErrors keep what the first run added.
    host_.reset();
    application_ = std::make_unique<Engine::Application>(
        Engine::ApplicationDef{.gameName = "RH", .version = "test", .dataFolder = dataDir_});
    ScenicLogic::GameHostDef def;
    def.content = Tests::ContentDir();
    def.application = application_.get();
    // The loop is handed over through the returned unique_ptr, and loop_ keeps only a borrowed
    // pointer. It has to be set by the time the GameHost constructor returns, because Screen is
    // built from *loop_ right after.
    def.makeLoop = [this](Engine::World& world) {
      auto loop = std::make_unique<Engine::TestLoop>(world);
      loop_ = loop.get();
      return loop;
    };
    if (brokenGroup) {
      def.makeABTesting = [](ScenicLogic::ABTesting::ABTestingServices abServices,
                             ScenicLogic::ABTesting::ABTestingSettings abSettings) {
        return std::make_shared<BrokenGroup>(std::move(abServices), std::move(abSettings));
      };
    }
    if (probes) {
      def.managerServices.AddSingleton<SaveProbe>();
      for (int i = 1; i <= 5; ++i) {
        // Only the third ticker gets the limit. That leaves two before it, which must still tick
        // in the failing frame, and two after it, which must not.
        const auto throwing = i == 3 ? throwOnTick : std::nullopt;
        // The same type is registered five times, and all five are expected to tick in the order
        // of registration. i and throwing are captured by value because the factory can run after
        // this loop has moved on, while loop_ is read through this at each tick.
        def.managerServices.AddSingleton<Ticker>(
            [this, i, throwing](CoreLogic::Container::ServiceProvider& p) {
              return std::make_shared<Ticker>(
                  i, ticks, [this] { return loop_->GetTime().FrameCount(); }, throwing,
                  p.GetRequiredService<CoreLogic::Events::EventManager>());
            });
      }
    }
    host_ = std::make_unique<GameHost>(std::move(def));
    logConnection_ =
        host_->Log().MessageLogged.Connect([this](const Engine::LogMessage& m) { logged.push_back(m); });
    // The screen has to be subscribed before the first Step, since the tests expect to see
    // start-up from progress 0 on. Building the host runs no frame, so nothing of that sequence is
    // lost here.
    screen_ = std::make_unique<Screen>(*loop_);
    auto& bus = *host_->Bus();
    bus.SubscribeTo<&Screen::OnProgress>(screen_.get());
    bus.SubscribeTo<&Screen::OnShow>(screen_.get());
    bus.SubscribeTo<&Screen::OnHide>(screen_.get());
    bus.SubscribeTo<&Screen::OnInitialized>(screen_.get());
    bus.SubscribeTo<&Screen::OnPause>(screen_.get());
    bus.SubscribeTo<&Screen::OnMessage>(screen_.get());
    bus.SubscribeTo<&Screen::OnFailed>(screen_.get());
    bus.SubscribeTo<&Screen::OnBattleStarted>(screen_.get());
  }

  // Runs frames until `done` holds; false after `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
    // The condition is asked before each frame, so one that already holds costs no step, and once
    // more after the last frame, so a condition that the last step fulfils still counts.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      loop_->Step();
    }
    return done();
  }
  // Stops at a start-up failure as well as at the hidden screen, so a broken start ends at once
  // and does not use up all 600 frames. False can mean either a failure or a timeout; the callers
  // that print StartupFailure show an empty text for the timeout.
  bool RunUntilShown() {
    return RunUntil(
               [this] { return screen_->hiddenAt.has_value() || Core().StartupFailure().has_value(); }) &&
           !Core().StartupFailure();
  }
  [[nodiscard]] GameCore& Core() const { return host_->Core(); }
  [[nodiscard]] int Saves() const { return Core().GetManager<SaveProbe>()->Saves(); }
  // Counts lines of this type that contain the text anywhere, so a prefix or suffix around the
  // message does not matter. The tests compare with 1 to catch a line logged twice as well as one
  // that is missing.
  [[nodiscard]] int Logged(Engine::LogType type, const std::string& text) const {
    return static_cast<int>(std::count_if(logged.begin(), logged.end(), [&](const Engine::LogMessage& m) {
      return m.type == type && m.text.find(text) != std::string::npos;
    }));
  }

  Tests::TempDir tempDir_;
  // A reference into tempDir_, which therefore has to be declared before it.
  const fs::path& dataDir_ = tempDir_.Path();
  std::unique_ptr<Engine::Application> application_;
  std::unique_ptr<GameHost> host_;
  Engine::TestLoop* loop_ = nullptr;
  std::unique_ptr<Screen> screen_;
  std::shared_ptr<std::vector<TickRecord>> ticks = std::make_shared<std::vector<TickRecord>>();
  std::vector<Engine::LogMessage> logged;
  std::vector<std::string> debugErrors;
  TW::RH::Common::Connection logConnection_;
  // Collects the errors of the rules layer, which are kept apart from the host's log in logged.
  // Declared after debugErrors, so the sink is destroyed first and its callback cannot reach a
  // vector that is gone.
  const TW::RH::Tests::RulesLogSink rulesLog_{[this](CoreLogic::LogType type, std::string_view message) {
    if (type == CoreLogic::LogType::Error) debugErrors.emplace_back(message);
  }};
};

TEST_F(GameCoreTest, StartsBehindTheLoadingScreenInItsOrderLandsInTheHubAndHidesItHalfASecondAfter100) {
  Start();
  // The game's clock stands still: the screen's wait still runs on real time.
  loop_->GetTime().SetTimeScale(0.0f);
  ASSERT_TRUE(RunUntilShown()) << Core().StartupFailure().value_or("");

  EXPECT_EQ(screen_->progress, (std::vector<int32_t>{0, 30, 50, 80, 0, 100}));
  EXPECT_EQ(screen_->initialized, 1);
  // Four values had been seen, {0, 30, 50, 80}; the 0 and 100 that follow come after the event.
  EXPECT_EQ(screen_->progressAtInitialized, 4u) << "initialised after 80, before the hub";
  EXPECT_EQ(screen_->shows, 1);
  ASSERT_TRUE(screen_->progress100At && screen_->hiddenAt);
  // The tiny allowance covers rounding in the subtraction of two doubles. The upper bound below is
  // looser because the screen can be hidden only when a frame runs, so it comes somewhat late;
  // 0.05 s is three frames at 60 a second.
  EXPECT_GE(*screen_->hiddenAt - *screen_->progress100At, GameCore::kHideLoaderDelaySeconds - 1e-9);
  EXPECT_LT(*screen_->hiddenAt - *screen_->progress100At, GameCore::kHideLoaderDelaySeconds + 0.05);
  EXPECT_TRUE(Core().IsInitialized());
  EXPECT_TRUE(Core().IsTicking());
  // The hub alone: the chapter and "Core" wait for Play.
  EXPECT_NE(host_->World().FindScene("Hub"), nullptr);
  EXPECT_EQ(host_->World().FindScene("Core"), nullptr);
  EXPECT_EQ(host_->World().FindScene("Core_ResourceManagement_Chapter_1"), nullptr);

  // The configuration's frame rate, and a physics step one frame long.
  EXPECT_EQ(application_->TargetFrameRate(), 60);
  EXPECT_FLOAT_EQ(loop_->GetTime().FixedDeltaTime(), 1.0f / 60.0f);
  // The rules layer was set up and saved at the end of start-up; the store link has the store's id.
  const auto rateUs = ScenicLogic::GameCoreExtensions::RateUsManager(Core());
  ASSERT_NE(rateUs, nullptr);
  EXPECT_TRUE(rateUs->StoreUrl().has_value());
  // The windows' accessors each reach their manager.
  namespace Ext = ScenicLogic::GameCoreExtensions;
  // Each accessor is called while the table is built and only the outcome is kept, so one that
  // returns null is reported by its name and the rest are still checked.
  const std::pair<const char*, bool> accessors[] = {
      {"EquipmentManager", Ext::EquipmentManager(Core()) != nullptr},
      {"FusionManager", Ext::FusionManager(Core()) != nullptr},
      {"DeconstructManager", Ext::DeconstructManager(Core()) != nullptr},
      {"TaroCardsManager", Ext::TaroCardsManager(Core()) != nullptr},
      {"AbilitiesManager", Ext::AbilitiesManager(Core()) != nullptr},
      {"CharacteristicsManager", Ext::CharacteristicsManager(Core()) != nullptr},
      {"TalentManager", Ext::TalentManager(Core()) != nullptr},
      {"RouletteManager", Ext::RouletteManager(Core()) != nullptr},
      {"HeroesManager", Ext::HeroesManager(Core()) != nullptr},
      {"HeroesSkinsManager", Ext::HeroesSkinsManager(Core()) != nullptr},
      {"ChaptersManager", Ext::ChaptersManager(Core()) != nullptr},
      {"SubscriptionStateManager", Ext::SubscriptionStateManager(Core()) != nullptr},
      {"AdvertisementManager", Ext::AdvertisementManager(Core()) != nullptr}};
  for (const auto& [name, reached] : accessors) EXPECT_TRUE(reached) << name;
  // is_empty throws when the path does not exist, so this line also demands that the folder was
  // created.
  EXPECT_FALSE(fs::is_empty(dataDir_ / "SaveData"));
  EXPECT_EQ(Core().CoreLogicManager()->BundlesLoader() != nullptr, true);
  EXPECT_TRUE(Core().StartupFailure() == std::nullopt);
}

TEST_F(GameCoreTest, TheFirstStartBeginsChapterOneAndTheNextRestoresTheSavedSession) {
  Start();
  ASSERT_TRUE(RunUntilShown()) << Core().StartupFailure().value_or("");
  // Asserted and not just expected, because the next line reads element 0.
  ASSERT_EQ(screen_->battlesStarted.size(), 1u);
  EXPECT_EQ(screen_->battlesStarted[0], (CoreLogic::BattleLogic::Events::BattleStartedEvent{
                                            "chapter_1", CoreLogic::Chapters::ChapterKind::Normal}));
  EXPECT_TRUE(screen_->initializedBeforeBattle) << "GameCoreInitializedEvent comes before the session";
  EXPECT_TRUE(ScenicLogic::GameCoreExtensions::BattleManager(Core())->HasSavedSession());
  // Losing focus is one of the save triggers. The Start below then ends this host before it builds
  // the next one, so the second run finds the session on disk.
  application_->ReportFocus(false);

  Start();
  ASSERT_TRUE(RunUntilShown()) << Core().StartupFailure().value_or("");
  // Start made a new Screen, so the battle of the first run is not in this list and an empty list
  // speaks for the second run alone.
  EXPECT_TRUE(screen_->battlesStarted.empty()) << "restored, never started anew";
  const auto battle = ScenicLogic::GameCoreExtensions::BattleManager(Core());
  EXPECT_TRUE(battle->HasSavedSession());
  EXPECT_EQ(battle->CurrentChapterId(), "chapter_1");
}

TEST_F(GameCoreTest, AFirstBuildThatFailsIsRebuiltOnceFromThePackedDefinitions) {
  Start(false, std::nullopt, /*brokenGroup=*/true);
  ASSERT_TRUE(RunUntilShown()) << Core().StartupFailure().value_or("");
  // Exactly one warning from the host and one error from the rules layer: the first build failed
  // once, and the rebuild from the packed definitions did not fail again.
  EXPECT_EQ(Logged(Engine::LogType::Warning, "Use default definitions cfg from Resources"), 1);
  EXPECT_EQ(std::count(debugErrors.begin(), debugErrors.end(), "Make sure that CDN definitions are correct"),
            1);
  EXPECT_FALSE(Core().CoreLogicManager()->FailedToGetManagerServices);
  EXPECT_NE(ScenicLogic::GameCoreExtensions::DefsManager(Core()), nullptr) << "the packed definitions serve";
}

TEST_F(GameCoreTest, AFailingStartUpIsShownReportedAndLeavesTheScreenUp) {
  // A configuration without the store link cannot start the game.
  std::ofstream(dataDir_ / "main.json") << R"({"FrameRate": 0})";
  // The stream that wrote the file was a temporary, closed at the end of its statement, so the
  // configuration is complete on disk before start-up reads it. It holds two problems on purpose:
  // the frame rate is replaced with a warning, the absent link ends the start.
  Start();
  // RunUntilShown cannot be used here, as it returns false for a failed start.
  ASSERT_TRUE(RunUntil([this] { return Core().StartupFailure().has_value(); }));
  EXPECT_FALSE(screen_->hiddenAt.has_value());
  // The chain stopped between 30 and 50, and no later step reported progress.
  EXPECT_EQ(screen_->progress, (std::vector<int32_t>{0, 30}));
  EXPECT_EQ(Logged(Engine::LogType::Warning, "FrameRate 0 is not a frame rate; 60 is used"), 1);
  EXPECT_EQ(application_->TargetFrameRate(), 60);
  const std::string shown = "start-up failed: the start-up configuration has no StoreUrl";
  EXPECT_EQ(Logged(Engine::LogType::Error, shown), 1);
  EXPECT_EQ(screen_->failures, std::vector<std::string>{shown});
  // The loading screen says it and stays up.
  loop_->Advance(1.0);
  // The second that has just passed is longer than the delay before hiding, so a hide that was
  // still pending would have taken effect by now.
  const auto* loading =
      host_->World().FindObjectOfType<ScenicLogic::SceneManagement::LoadingScreen::LoadingScreenController>();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->Screen()->ActiveSelf());
  EXPECT_EQ(loading->Screen()->Find("error")->Get<Engine::Ui::Text>()->Value(), shown);
  std::ifstream report(dataDir_ / ScenicLogic::CrashReports::CrashReporter::kFileName);
  std::string line;
  // The first line of the report is a complete JSON object and is parsed alone. Its message is the
  // bare cause, without the "start-up failed: " prefix that the log and the screen show.
  ASSERT_TRUE(std::getline(report, line));
  const auto json = nlohmann::json::parse(line);
  EXPECT_EQ(json["where"], "start-up");
  EXPECT_EQ(json["message"], "the start-up configuration has no StoreUrl");
}

TEST_F(GameCoreTest, EveryLaterFrameTicksEveryTickableOnceWithOneTimeStamp) {
  Start(true);
  ASSERT_TRUE(RunUntilShown());
  // Drops the ticks that came in while the loading screen was still up, so that the count below
  // covers the three steps alone.
  ticks->clear();
  const int64_t first = loop_->GetTime().FrameCount() + 1;
  loop_->Step(3);
  ASSERT_EQ(ticks->size(), 15u);
  // Five records make one frame. For i = 7 the ticker is 7 % 5 + 1 = 3, the frame is first + 7 / 5
  // = first + 1, and the time stamp is compared with record 7 - 2 = 5, the first of that frame.
  for (size_t i = 0; i < ticks->size(); ++i) {
    const TickRecord& tick = (*ticks)[i];
    EXPECT_EQ(tick.tickable, static_cast<int>(i % 5) + 1) << "in tick order";
    EXPECT_EQ(tick.frame, first + static_cast<int64_t>(i / 5));
    EXPECT_EQ(tick.now, (*ticks)[i - i % 5].now) << "one time stamp per frame";
  }
}

TEST_F(GameCoreTest, ATickThatThrowsEndsTheTicksForGoodAndIsShown) {
  Start(true, 5);
  ASSERT_TRUE(RunUntil([this] { return !screen_->messages.empty(); }));
  // RunUntil stops right after the step that raised the message, so the current frame is the one
  // that broke. The ten frames that follow would show any further tick.
  const int64_t broke = loop_->GetTime().FrameCount();
  loop_->Step(10);
  std::vector<int> inThatFrame;
  for (const TickRecord& tick : *ticks) {
    if (tick.frame == broke) inThatFrame.push_back(tick.tickable);
    EXPECT_LE(tick.frame, broke) << "nothing is ticked again";
  }
  EXPECT_EQ(inThatFrame, (std::vector<int>{1, 2})) << "the fourth and fifth are not ticked in that frame";
  // The third ticker recorded its ticks 1 to 4 and threw on the fifth before it could record it.
  EXPECT_EQ(std::count_if(ticks->begin(), ticks->end(), [](const TickRecord& t) { return t.tickable == 3; }),
            4);
  EXPECT_FALSE(Core().IsTicking());
  EXPECT_EQ(Logged(Engine::LogType::Error, "a tick of the rules layer failed: the third tickable broke"), 1);
  EXPECT_EQ(screen_->messages,
            (std::vector<std::string>{"a tick of the rules layer failed: the third tickable broke"}));
  EXPECT_TRUE(fs::exists(dataDir_ / ScenicLogic::CrashReports::CrashReporter::kFileName));
}

TEST_F(GameCoreTest, TheFrameInWhichTheTicksStartTicksNothing) {
  Start(true);
  ASSERT_TRUE(RunUntil([this] { return Core().IsTicking(); }));
  // RunUntil checks after each step, so this is the very frame in which ticking was switched on.
  const int64_t started = loop_->GetTime().FrameCount();
  EXPECT_TRUE(ticks->empty());
  loop_->Step();
  ASSERT_FALSE(ticks->empty());
  EXPECT_EQ(ticks->front().frame, started + 1);
  // Let start-up end: its steps waiting on loads would otherwise never resume.
  EXPECT_TRUE(RunUntilShown());
}

TEST_F(GameCoreTest, ReturnsToTheBaseSaveOnlyAfterMoreThanFiveSecondsOfRealTime) {
  Start(true);
  ASSERT_TRUE(RunUntilShown());
  auto& bus = *host_->Bus();
  // Whole seconds of real time, so that "exactly 5 s later" is exact.
  loop_->StepWith(20.0 - loop_->GetTime().RealtimeSinceStartup());
  // Start-up must have taken less than 20 s of real time, or the step above would be negative. The
  // exact comparison matters, since the last case below depends on a gap of precisely 5 s.
  ASSERT_EQ(loop_->GetTime().RealtimeSinceStartup(), 20.0);
  // Returns 10, 13, 16, 25 and 30 s after the first possible one save at 10 and 25 only: the time is
  // kept at every return, and exactly 5 s is not more than 5 s.
  const struct {
    double at;
    bool saves;
  } returns[] = {{30, true}, {33, false}, {36, false}, {45, true}, {50, false}};
  // The gaps are 3, 3, 9 and 5 s. At 36 s the last save is 6 s old and still nothing is saved,
  // which shows that the time is measured from the last return and not from the last save.
  for (const auto& r : returns) {
    SCOPED_TRACE(r.at);
    loop_->StepWith(r.at - loop_->GetTime().RealtimeSinceStartup());
    const int before = Saves();
    bus.PushEvent(ScenicLogic::Battle::ReturnToBaseEvent{});
    // Read right after the push with no frame between, so the record has to be serialised within
    // PushEvent.
    EXPECT_EQ(Saves() - before, r.saves ? 1 : 0);
  }
}

TEST_F(GameCoreTest, EveryLevelChangeSavesAlsoSeveralInOneFrame) {
  Start(true);
  ASSERT_TRUE(RunUntilShown());
  // The loop below pushes 1 to 2, 2 to 3 and 3 to 4 without a Step, so all three changes fall into
  // one frame and must not be merged into one save.
  const int before = Saves();
  for (int level = 2; level <= 4; ++level)
    host_->Bus()->PushEvent(CoreLogic::LevelChangedEvent{level - 1, level});
  EXPECT_EQ(Saves() - before, 3);
}

TEST_F(GameCoreTest, EndingTheHostFreesTheSaveStoreAndLeavesNoWriteHalfDone) {
  Start(true);
  ASSERT_TRUE(RunUntilShown());
  // Weak pointers, so that the test does not itself keep alive the objects whose end it checks.
  const std::weak_ptr<ScenicLogic::Loader::Saves::PerFileStateProvider> store = Core().StateProvider();
  const std::weak_ptr<CoreLogic::Events::EventManager> bus = host_->Bus();
  // A copy of the path, since the store it comes from is gone when the folder is searched.
  const fs::path saveDir = Core().StateProvider()->SaveDir();
  // Queued on the writer, maybe not yet written when the host ends.
  host_->Bus()->PushEvent(CoreLogic::LevelChangedEvent{1, 2});
  host_.reset();

  EXPECT_TRUE(store.expired()) << "the store, and with it its writer thread, outlives the game";
  EXPECT_TRUE(bus.expired()) << "the rules layer's bus outlives the game";
  // The writer ended with its last commit whole: nothing is left half written.
  for (const auto& entry : fs::directory_iterator(saveDir))
    EXPECT_NE(entry.path().extension(), ".staged") << entry.path();
}

TEST_F(GameCoreTest, PauseAndResumeRaiseTheEventWriteTheTimeRecordAndPausingSaves) {
  Start(true);
  // Before the rules layer exists nothing is raised or written.
  application_->ReportPause(true);
  // Start has built the host but no frame has run, so this pair of reports meets a game without
  // managers.
  application_->ReportPause(false);
  EXPECT_TRUE(screen_->pauses.empty());
  EXPECT_FALSE(host_->Preferences().HasKey("localSaveTime"));

  ASSERT_TRUE(RunUntilShown());
  const int before = Saves();
  application_->ReportPause(true);
  EXPECT_EQ(Saves() - before, 1) << "written before the game goes to the background";
  const auto record = nlohmann::json::parse(host_->Preferences().GetString("localSaveTime"));
  EXPECT_EQ(record.size(), 3u);
  EXPECT_TRUE(record.contains("Ticks") && record.contains("LocalTime") && record.contains("ServerTime"));
  // Removed so that the check after resuming can pass only if resuming writes the record again.
  host_->Preferences().DeleteKey("localSaveTime");
  application_->ReportPause(false);
  EXPECT_EQ(Saves() - before, 1) << "resuming does not save";
  EXPECT_TRUE(host_->Preferences().HasKey("localSaveTime"));
  // Only the second pair is in the list; the one reported before start-up raised nothing.
  EXPECT_EQ(screen_->pauses, (std::vector<bool>{true, false}));
  // The file on disk has the record too.
  std::ifstream file(dataDir_ / Engine::Preferences::kFileName);
  // The host is still running here, so the record was written to disk by the pause or the resume
  // and not by the shutdown.
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(file), {}).find("localSaveTime"), std::string::npos);
}

TEST_F(GameCoreTest, AccessorsAskTheContainerEveryTimeAndNeedTheRulesLayer) {
  Start();
  EXPECT_EQ(ScenicLogic::GameCoreExtensions::PauseManager(Core()), nullptr) << "no rules layer yet";
  EXPECT_NE(Core().MemoryController(), nullptr) << "the memory watch is there before the rules layer";
  ASSERT_TRUE(RunUntilShown());
  const auto first = ScenicLogic::GameCoreExtensions::HapticManager(Core());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ScenicLogic::GameCoreExtensions::HapticManager(Core()), first);
  EXPECT_NE(Core().Localization(), nullptr);
  // Clears what start-up and the early accessor call may have logged, so that the count below
  // belongs to the two lookups that follow.
  debugErrors.clear();
  // This start was made without probes, so Ticker is not registered. The lookup gives null and
  // logs an error, and the second call does the same: a failed lookup is neither remembered nor
  // silenced.
  EXPECT_EQ(Core().GetManager<Ticker>(), nullptr);
  EXPECT_EQ(Core().GetManager<Ticker>(), nullptr);
  EXPECT_EQ(debugErrors.size(), 2u) << "one error line per call";
}

TEST_F(GameCoreTest, WhatIsSavedOnFocusLossIsReadBackAtTheNextStart) {
  Start();
  ASSERT_TRUE(RunUntilShown());
  ScenicLogic::GameCoreExtensions::HapticManager(Core())->SetHapticEnabled(false);
  application_->ReportFocus(false);

  // The first host is gone and a new one is built over the same folder, so the setting can reach
  // it only through the saved files.
  Start();
  ASSERT_TRUE(RunUntilShown());
  EXPECT_FALSE(ScenicLogic::GameCoreExtensions::HapticManager(Core())->HapticEnabled());
}

}  // namespace
