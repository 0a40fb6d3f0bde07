// A new player's first session on the packed game, set up so that one seed and one script give one
// session: the seed, the game's and the device's clocks (UTC), the install id (which fixes the A/B group,
// the analytics' "userID" and their line ids), the locale's territory, the display, and a local
// configuration server that the data folder's settings point at, whose transfers each end between two
// frames. What the session shows on the way is noted as it plays (SessionSights), for the test to check
// after the run.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Files/AtomicFile.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/ResurrectionData.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "Engine/Application.h"
#include "Engine/Http/IHttpClient.h"
#include "Engine/Preferences.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "LocalHttpServer.h"
#include "LoopClock.h"
#include "ScenicLogic/Analytics/DeviceParameters.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindow.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"
#include "ScenicLogic/Meta/UI/RewardPopup.h"
#include "ScenicLogic/Meta/UI/RewardPopupFactory.h"
#include "ScenicLogic/Settings/InstallInfo.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/Tutorial/TutorialPointers.h"
#include "ScenicLogic/Tutorial/TutorialStep.h"
#include "ScopedEnvironment.h"
#include "SettledHttpClient.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Scripted {

namespace Session {

namespace fs = std::filesystem;

inline constexpr uint32_t kSeed = 20260101;
// 2026-01-01 09:00 UTC.
inline constexpr int64_t kStartMilliseconds = 1'767'258'000'000;
// Its hash picks the manifest's first group, 3.
inline constexpr const char* kInstallId = "5e551070000000000000000000000002";
// The manifest lists groups for "1.0".
inline constexpr const char* kVersion = "1.0.5";
// A phone's screen.
inline constexpr ScenicLogic::Analytics::DisplayMetrics kDisplay{1080, 2340, 440.0f};
// The resurrection's price in each group's definitions (the packed ones ask 50): what shows which
// definitions the game took.
inline constexpr int kGroup3ResurrectionPrice = 77;
inline constexpr int kGroup7ResurrectionPrice = 88;

inline constexpr const char* kPlayArrow = Tests::WindowPaths::MainScreen::kPlayTutorialSelectArrow;
inline constexpr const char* kTalentsArrow =
    Tests::WindowPaths::MainScreen::kSideButtonsTalentsTutorialSelectArrow;
inline constexpr const char* kUpgradeArrow =
    Tests::WindowPaths::TalentsWindow::kPanelTalentsUpgradePanelUpgradeButtonTutorialSelectArrow;
inline constexpr const char* kFinishArrow =
    Tests::WindowPaths::FinishBattleWindow::kFinishViewBackgroundTutorialSelectArrow;
inline constexpr const char* kLevelUpWindow = Tests::WindowPaths::LevelUpWindow::kWindow;
inline constexpr const char* kFinishWindow = Tests::WindowPaths::FinishBattleWindow::kWindow;
inline constexpr const char* kQuestsWindow = Tests::WindowPaths::DailyQuestsWindow::kWindow;
inline constexpr const char* kBattlePassWindow = Tests::WindowPaths::BattlePassWindow::kWindow;

inline fs::path Fixtures() {
  return FixturesDir() / "PlayedSession";
}

// The process's zone and locale for the session's length: UTC, and a British English locale (the
// analytics' "country" is read from its territory).
class SessionEnvironment : public ScopedEnvironment {
 public:
  SessionEnvironment()
      : ScopedEnvironment({{"TZ", "UTC"}, {"LC_ALL", "en_GB.UTF-8"}, {"LANGUAGE", nullptr}}) {}
};

// The packed definitions with the resurrection's price set to `price`.
inline std::string DefinitionsWithResurrectionPrice(int price) {
  std::string text = ReadFile(ContentDir() / "Definitions/Definitions.json");
  const std::string from = "\"hard_price\": 50";
  const size_t at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("the packed resurrection price is not 50 any more");
  return text.replace(at, from.size(), "\"hard_price\": " + std::to_string(price));
}

// The configuration server of the session, on 127.0.0.1: the manifest, two groups' definitions and the
// country lookup's two pages.
class ConfigurationServer {
 public:
  ConfigurationServer() {
    server_.ServeFile("/manifest.json", Fixtures() / "Remote" / "manifest.json");
    server_.Serve("/1.0/3/Definitions.json", DefinitionsWithResurrectionPrice(kGroup3ResurrectionPrice));
    server_.Serve("/1.0/7/Definitions.json", DefinitionsWithResurrectionPrice(kGroup7ResurrectionPrice));
    server_.ServeFile("/echo", FixturesDir() / "RemoteConfig" / "echo.html");
    server_.ServeFile("/geo/203.0.113.7", FixturesDir() / "RemoteConfig" / "geolocation.json");
  }

  // The data folder's settings that point the game at this server.
  void PointAt(const fs::path& dataFolder) const {
    const std::string base = server_.BaseUrl();
    const nlohmann::ordered_json ab = {{"definitionsUrlFormat", base + "/{0}/{1}/{2}"},
                                       {"definitionsFilename", "Definitions.json"},
                                       {"manifestUrl", base + "/manifest.json"},
                                       {"manifestTimeout", 5},
                                       {"updateManifestFromStartSec", 600}};
    Common::Files::WriteFileAtomically(dataFolder / "ABTesting.json", ab.dump(2));
    const nlohmann::ordered_json location = {{"IpServiceAddress", base + "/echo"},
                                             {"IpInfoServiceAddress", base + "/geo/"}};
    Common::Files::WriteFileAtomically(dataFolder / "IpLocation.json", location.dump(2));
  }
  [[nodiscard]] int Requests(const std::string& path) const { return server_.Requests(path); }

 private:
  LocalHttpServer server_;
};

// A fresh install's data folder: the install id in the preferences, the packed start-up configuration
// (the tutorial on) with the device's calendar at UTC.
inline void PrepareFreshInstall(const fs::path& dataFolder) {
  fs::create_directories(dataFolder);
  Engine::Preferences preferences(dataFolder / Engine::Preferences::kFileName);
  preferences.SetString(ScenicLogic::Settings::InstallInfo::kPlayerIdKey, kInstallId);
  if (!preferences.Save()) throw std::runtime_error("the preferences cannot be written");
  auto config = nlohmann::ordered_json::parse(ReadFile(ContentDir() / "Config" / "Main.GoogleFree.json"));
  config["LocalUtcOffsetMinutes"] = 0;
  std::ofstream(dataFolder / "main.json") << config.dump(2);
}

// What a session's host is given, for the host's lifetime: the seed, the display, the test loop's clock
// from `startMilliseconds` and the settled network client.
class SessionHostSettings {
 public:
  explicit SessionHostSettings(int64_t startMilliseconds) : clock_(startMilliseconds) {}
  SessionHostSettings(const SessionHostSettings&) = delete;
  SessionHostSettings& operator=(const SessionHostSettings&) = delete;

  // `def.makeLoop` must make a test loop; its wall clock is set to the start.
  void Apply(ScenicLogic::GameHostDef& def) {
    def.clock = &clock_;
    def.seed = kSeed;
    def.display = kDisplay;
    def.storage = &ReplayedStorage;
    def.makeLoop = [this, make = std::move(def.makeLoop)](Engine::World& world) {
      auto loop = make(world);
      clock_.loop = static_cast<Engine::TestLoop*>(loop.get());
      clock_.loop->WallClock().Set(clock_.StartMilliseconds());
      return loop;
    };
    def.makeHttp =
        [this](
            std::function<void(std::function<void()>)> post) -> std::unique_ptr<Engine::Http::IHttpClient> {
      auto client = std::make_unique<SettledHttpClient>(std::move(post));
      http_ = client.get();
      return client;
    };
  }
  // One frame of the session's loop, its transfers settled first.
  void Step() {
    http_->Settle();
    clock_.loop->Step();
  }
  [[nodiscard]] Engine::TestLoop& Loop() const { return *clock_.loop; }

 private:
  LoopClock clock_;
  SettledHttpClient* http_ = nullptr;
};

// The packed game headless over a session's data folder, from `startMilliseconds`.
class SessionGame {
 public:
  explicit SessionGame(const fs::path& dataFolder, int64_t startMilliseconds = kStartMilliseconds)
      : application_({.gameName = "RH", .version = kVersion, .dataFolder = dataFolder}),
        settings_(startMilliseconds) {
    ScenicLogic::GameHostDef def;
    def.content = ContentDir();
    def.application = &application_;
    def.makeLoop = [](Engine::World& world) { return std::make_unique<Engine::TestLoop>(world); };
    settings_.Apply(def);
    host_ = std::make_unique<ScenicLogic::GameHost>(std::move(def));
  }
  ~SessionGame() { host_.reset(); }
  SessionGame(const SessionGame&) = delete;
  SessionGame& operator=(const SessionGame&) = delete;

  void Step() { settings_.Step(); }
  // The player quits: the saves are written and the host ends.
  void Quit() {
    application_.Quit();
    host_.reset();
  }
  [[nodiscard]] ScenicLogic::GameHost& Host() { return *host_; }
  [[nodiscard]] Engine::TestLoop& Loop() { return settings_.Loop(); }

 private:
  Engine::Application application_;
  SessionHostSettings settings_;
  std::unique_ptr<ScenicLogic::GameHost> host_;
};

template <class T>
std::shared_ptr<T> Running() {
  return CoreLogic::Container::GlobalServiceProvider::GetProvider()->GetService<T>();
}

inline std::string CurrentTutorialStep() {
  const auto tutorial = Running<ScenicLogic::Tutorial::TutorialManager>();
  return tutorial && tutorial->CurrentStep() != nullptr ? tutorial->CurrentStep()->StepName() : std::string();
}

// What the session showed on its way, noted frame by frame.
class SessionSights {
 public:
  explicit SessionSights(ScenicLogic::GameHost& host) : host_(host), ui_(host.Ui()) {}

  void Look() {
    const std::string step = CurrentTutorialStep();
    if (!step.empty() && (steps_.empty() || steps_.back() != step)) steps_.push_back(step);
    if (FindHub(host_) != nullptr) {
      if (Shown(kPlayArrow)) note_["playArrowAt"] = step;
      if (Shown(kTalentsArrow)) note_["talentsArrowAt"] = step;
      const auto install = Running<const ScenicLogic::Settings::InstallInfo>();
      if (install) note_["group"] = install->AbGroup;
      const auto defs = Running<CoreLogic::Defaults::DefsManager>();
      if (defs && defs->CommonData()->ResurrectionData())
        note_["resurrectionPrice"] = defs->CommonData()->ResurrectionData()->HardPrice;
    }
    if (Shown(kUpgradeArrow)) note_["upgradeArrowAt"] = step;
    if (Shown(kFinishArrow)) note_["finishArrowAt"] = step;
    if (Shown(kFinishWindow)) note_["finishWindow"] = true;
    std::vector<ScenicLogic::Tutorial::TutorialWorldText*> texts;
    host_.World().FindObjectsOfType(texts);
    for (auto* text : texts)
      if (auto* label = text->textMesh.Get()) worldTexts_.insert(label->text);
    std::vector<ScenicLogic::Tutorial::TutorialWorldArrow*> arrows;
    host_.World().FindObjectsOfType(arrows);
    if (!arrows.empty()) note_["worldArrowAt"] = step;
    LookAtLevelUp();
    const bool loaded = StageIsLoaded(host_);
    if (loaded && !stageLoaded_)
      if (const auto battle = Running<CoreLogic::BattleLogic::BattleManager>();
          battle && battle->CurrentStageData())
        stages_.push_back(battle->CurrentStageData()->StageData.ID);
    stageLoaded_ = loaded;
    if (Shown(kQuestsWindow)) note_["questsWindow"] = true;
    if (const auto quests = Running<CoreLogic::DailyQuests::DailyQuestsManager>()) {
      for (const auto& quest : quests->Quests())
        if (quest->IsRewardTaken()) claimed_.insert(quest->Description());
    }
    if (auto* factory = host_.World().FindObjectOfType<ScenicLogic::Meta::UI::RewardPopupFactory>(true))
      if (auto* popup = factory->Popup(); popup != nullptr && popup->Owner().ActiveSelf())
        note_["popupViews"] =
            std::max(note_.value("popupViews", 0), static_cast<int>(popup->RewardPanel()->ViewCount()));
    if (Shown(kBattlePassWindow)) note_["battlePassWindow"] = true;
    if (const auto tutorial = Running<ScenicLogic::Tutorial::TutorialManager>();
        tutorial && !tutorial->IsEnable())
      note_["tutorialEnded"] = true;
  }

  [[nodiscard]] nlohmann::json Json() const {
    nlohmann::json all = note_;
    all["steps"] = steps_;
    all["worldTexts"] = worldTexts_;
    all["levelUpOffers"] = offers_;
    all["claimedQuests"] = claimed_;
    all["stages"] = stages_;
    return all;
  }

 private:
  [[nodiscard]] bool Shown(const std::string& path) const { return ui_.Exists(path) && ui_.IsActive(path); }
  // The cards of each level-up window, once its cards have settled.
  void LookAtLevelUp() {
    using LevelUpWindow = ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpWindow;
    auto* window = host_.World().FindObjectOfType<LevelUpWindow>();
    const bool settled =
        Shown(kLevelUpWindow) && window != nullptr && !window->IsWaitingForSpin() && window->Interactable();
    if (settled && !levelUpOpen_) {
      std::vector<std::string> ids;
      for (const auto& card : window->Cards())
        if (card->Card().ActiveInHierarchy()) ids.push_back(card->AbilityId());
      offers_.push_back(ids);
    }
    levelUpOpen_ = settled || (levelUpOpen_ && Shown(kLevelUpWindow));
  }

  ScenicLogic::GameHost& host_;
  Engine::Ui::UiTestDriver ui_;
  nlohmann::json note_ = nlohmann::json::object();
  std::vector<std::string> steps_;
  std::set<std::string> worldTexts_;
  std::vector<std::vector<std::string>> offers_;
  std::set<std::string> claimed_;
  std::vector<int32_t> stages_;
  bool levelUpOpen_ = false;
  bool stageLoaded_ = false;
};

}  // namespace Session

}  // namespace TW::RH::Tests::Scripted
