// The game's start-up in a fresh data folder with DevToDev switched on: every back-end's file holds its
// start lines, an exception thrown in the battle is an "error" line of AppMetrica, and after a restart
// from the saves `seq` goes on from the last line. Without any network DevToDev starts all the same, the
// device's storage is measured (and a download, with a file server), and the install's attribution is
// announced once per install.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Common/Files/AtomicFile.h"
#include "CoreLogic/HashHelper.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Http/IHttpClient.h"
#include "EngineTesting/TestLoop.h"
#include "HubPlay.h"
#include "ScenicLogic/Analytics/AnalyticsManager.h"
#include "ScenicLogic/Analytics/AnalyticsServices.h"
#include "ScenicLogic/GameHost.h"
#include "ScriptedHttpClient.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace AnalyticsScenarioTests {

using namespace TW::RH;
namespace fs = std::filesystem;

// A network that is there but answers nothing.
class FailingHttp final : public Engine::Http::IHttpClient {
 public:
  // Completes the request and calls onDone before returning, so the caller's callback runs inside
  // its own call to Get. Every request fails at once, and no frame has to pass.
  std::shared_ptr<Engine::Http::HttpRequest> Get(Engine::Http::HttpRequestDef def,
                                                 Completion onDone) override {
    auto request = std::make_shared<Engine::Http::HttpRequest>(std::move(def));
    Engine::Http::HttpResponse response;
    response.success = false;
    response.error = "offline";
    request->Complete(response);
    if (onDone) onDone(*request);
    return request;
  }
};

// The packed definitions with DevToDev switched on.
class DevToDevOn final : public ScenicLogic::ABTesting::ABTesting {
 public:
  using ABTesting::ABTesting;
  // Edits the packed text instead of replacing it, so all the other settings stay as shipped.
  Engine::Tasks::Task<std::optional<std::string>> GetDefinitionTextAssetAsync() override {
    auto text = co_await GetInternalDefinitionTextAssetAsync();
    // The spacing has to match the packed text exactly. When the text is not found, replace throws
    // std::out_of_range.
    const std::string off = R"("DevToDevCommonData": { "IsEnabled": false)";
    if (text) text->replace(text->find(off), off.size(), R"("DevToDevCommonData": { "IsEnabled": true)");
    co_return text;
  }
};

// Throws in each frame in which it is updated, to stand for a fault in the middle of a battle.
class ThrowingComponent final : public Engine::Component {
 public:
  void Update() override { throw std::runtime_error("a test component failed"); }
};

// One run of the game on a given data folder. Two runs on the same folder, one after the other,
// act as a restart; the first has to be destroyed before the second is made.
struct GameRun {
  // `http` may be none: the device has no network.
  GameRun(const fs::path& dataDir, Engine::Http::IHttpClient* http)
      : application({.gameName = "RH", .version = "test", .dataFolder = dataDir}) {
    // Done before the host is made, so that the start already finds the tutorial off in the data
    // folder.
    TW::RH::Tests::SwitchTutorialOff(dataDir);
    ScenicLogic::GameHostDef def;
    def.content = Tests::ContentDir();
    def.application = &application;
    def.http = http;
    def.makeLoop = [this](Engine::World& world) {
      auto made = std::make_unique<Engine::TestLoop>(world);
      // The host owns the loop; the raw pointer is kept for stepping and is valid only as long as
      // the host.
      loop = made.get();
      return made;
    };
    def.makeABTesting = [](ScenicLogic::ABTesting::ABTestingServices services,
                           ScenicLogic::ABTesting::ABTestingSettings settings) {
      return std::make_shared<DevToDevOn>(std::move(services), std::move(settings));
    };
    host = std::make_unique<ScenicLogic::GameHost>(std::move(def));
    // A start that fails or hangs ends this loop by its count. The tests check IsInitialized
    // themselves and print the start-up failure.
    for (int i = 0; i < 1200 && !host->Core().IsInitialized(); ++i) loop->Step();
  }
  // Has to be called before a test reads the files while the run is still alive, or the last lines
  // may not be on disk yet.
  void Flush() const { host->Core().Analytics()->Sinks().Flush(); }

  // Declared before the host, which holds a pointer to it, so the host is destroyed first.
  Engine::Application application;
  Engine::TestLoop* loop = nullptr;
  std::unique_ptr<ScenicLogic::GameHost> host;
};

// A line that is not valid JSON throws and fails the test. A missing file gives an empty list.
std::vector<nlohmann::json> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Turns the first `count` lines into "op" or "op key", such as "event login". Later lines are left
// unchecked, as they depend on what the game does. A count larger than the file checks all of it:
// with 99, facebook.jsonl may hold its two lines and no more.
std::vector<std::string> Ops(const std::vector<nlohmann::json>& lines, size_t count) {
  std::vector<std::string> ops;
  for (size_t i = 0; i < lines.size() && i < count; ++i)
    ops.push_back(lines[i].value("op", "") +
                  (lines[i].contains("key") ? " " + lines[i].value("key", "") : ""));
  return ops;
}

TEST(AnalyticsScenario, StartLinesCrashLinesAndSeqAcrossARestart) {
  const Tests::TempDir temp;
  const fs::path folder = temp.Path() / "analytics";
  FailingHttp http;
  int64_t lastSeq = 0;
  {
    // The block ends the first run before the second opens the same folder.
    GameRun run(temp.Path(), &http);
    ASSERT_TRUE(run.host->Core().IsInitialized()) << run.host->Core().StartupFailure().value_or("");
    std::vector<std::string> names;
    for (const auto& provider : run.host->Core().Analytics()->Provider().Providers())
      names.emplace_back(provider->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"DevToDev analytics", "Appmetrica analytics", "FB analytics",
                                               "AppsFlyer analytics", "Firebase analytics"}));
    ASSERT_TRUE(Tests::PlayFromHub(*run.host, [&] { run.loop->Step(); }));
    // At 60 frames a second this is two seconds. The sampler waits one second before its first
    // sample, so fewer frames could leave no figures to check.
    run.loop->Step(120);
    const auto* fps = run.host->Core().Analytics()->AnalyticsFps();
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->FramesPerSec(), 60) << "sampled since the stage loaded";
    EXPECT_EQ(fps->FramesPerSecMin(), 60);
    EXPECT_EQ(fps->LagCount(), 0);
    // Added after the frame-rate checks; a single frame is enough for its Update to throw.
    run.host->World().CreateGameObject("Thrower").AddComponent<ThrowingComponent>();
    run.loop->Step();
    run.Flush();

    EXPECT_EQ(Ops(Lines(folder / "devtodev.jsonl"), 1), (std::vector<std::string>{"init"}));
    EXPECT_EQ(Ops(Lines(folder / "appmetrica.jsonl"), 2),
              (std::vector<std::string>{"activate", "session_resume"}));
    EXPECT_EQ(Ops(Lines(folder / "facebook.jsonl"), 99), (std::vector<std::string>{"init", "activate"}));
    EXPECT_EQ(Ops(Lines(folder / "appsflyer.jsonl"), 3),
              (std::vector<std::string>{"init", "customer_user_id", "activate"}));
    EXPECT_EQ(Ops(Lines(folder / "firebase.jsonl"), 2), (std::vector<std::string>{"init", "event login"}));

    const auto appmetrica = Lines(folder / "appmetrica.jsonl");
    int errors = 0;
    for (const auto& line : appmetrica) {
      if (line.value("op", "") != "error") continue;
      ++errors;
      // Parameters are stored as [key, value] pairs, so at(0).at(1) is the value of the first one.
      // The second pair's text is cut to 1000 characters.
      EXPECT_EQ(line.at("params").at(0).at(1), "a test component failed");
      EXPECT_LE(line.at("params").at(1).at(1).get<std::string>().size(), 1000u);
    }
    EXPECT_GE(errors, 1);
    lastSeq = appmetrica.back().at("seq");
    // seq starts at 1 and each line takes the next number, so the last seq equals the number of
    // lines.
    EXPECT_EQ(lastSeq, static_cast<int64_t>(appmetrica.size()));
    const std::string id = appmetrica.back().at("id");
    // An id is a prefix, a colon and the line's seq. The prefix is taken from the id itself, so
    // this checks that nothing but the seq follows the first colon.
    EXPECT_EQ(id, fmt::format("{}:{}", id.substr(0, id.find(':')), lastSeq));
  }
  {
    GameRun run(temp.Path(), &http);
    ASSERT_TRUE(run.host->Core().IsInitialized()) << run.host->Core().StartupFailure().value_or("");
    run.Flush();
    const auto appmetrica = Lines(folder / "appmetrica.jsonl");
    ASSERT_GT(appmetrica.size(), static_cast<size_t>(lastSeq));
    // Indexes start at 0, so index lastSeq is the first line after those of the first run. That it
    // is "activate" also shows that closing the first run added no line.
    EXPECT_EQ(appmetrica[static_cast<size_t>(lastSeq)].at("seq"), lastSeq + 1);
    EXPECT_EQ(appmetrica[static_cast<size_t>(lastSeq)].at("op"), "activate");
    // Over both runs together there is no gap, no repeat and no second count from 1.
    for (size_t i = 0; i < appmetrica.size(); ++i)
      EXPECT_EQ(appmetrica[i].at("seq"), static_cast<int64_t>(i) + 1);
  }
}

size_t CountEvents(const std::vector<nlohmann::json>& lines, std::string_view key) {
  // Lines without a key read as an empty one and do not match; `at` would throw on them.
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [key](const nlohmann::json& line) {
    return line.value("op", "") == "event" && line.value("key", "") == key;
  }));
}

TEST(AnalyticsScenario, WithoutNetworkDevToDevStartsTheDeviceIsMeasuredAndTheAttributionComesOnce) {
  const Tests::TempDir temp;
  const fs::path folder = temp.Path() / "analytics";
  // Looks in two places, the manager's state and the saved mark, because the second run has to
  // find the attribution again from the saves.
  const auto attributed = [](GameRun& run) {
    const auto analytics = run.host->Core().GetManager<ScenicLogic::Analytics::AnalyticsManager>();
    const auto quickSave = run.host->Core().GetManager<CoreLogic::QuickSave::QuickSaveManager>();
    return analytics && analytics->State().HasSendConversionData && quickSave &&
           quickSave->HasSave(CoreLogic::HashHelper::ComputeHash("AppsflyerConversionDataSuccessSaveKey"));
  };
  {
    GameRun run(temp.Path(), nullptr);
    ASSERT_TRUE(run.host->Core().IsInitialized()) << run.host->Core().StartupFailure().value_or("");
    ASSERT_TRUE(Tests::WaitForHub(*run.host, [&] { run.loop->Step(); }));
    // Gives the measurement and the attribution frames to finish in after the hub is reached.
    run.loop->Step(240);
    run.Flush();
    const auto devToDev = Lines(folder / "devtodev.jsonl");
    EXPECT_EQ(Ops(devToDev, 1), (std::vector<std::string>{"init"})) << "no network is needed by its stand-in";
    const auto appmetrica = Lines(folder / "appmetrica.jsonl");
    EXPECT_EQ(CountEvents(appmetrica, "disk_space"), 1u);
    EXPECT_EQ(CountEvents(appmetrica, "download_speed"), 0u) << "the shipped settings name no file server";
    EXPECT_TRUE(attributed(run)) << "the organic install's conversion data came through the adapter";
  }
  {
    // A file server for the download measurement; the attribution was announced already.
    Tests::ScriptedHttpClient http;
    http.routes["https://files.example.com/RuneholtCDN/Analytics/10mb"] = {std::string(4096, 'x'), 200};
    // Written before the run is made, so that the settings are there when the game starts.
    TW::RH::Common::Files::WriteFileAtomically(temp.Path() / "Measurements.json",
                                               R"({"fileServer":"https://files.example.com"})");
    GameRun run(temp.Path(), &http);
    ASSERT_TRUE(run.host->Core().IsInitialized()) << run.host->Core().StartupFailure().value_or("");
    run.loop->Step(240);
    run.Flush();
    EXPECT_EQ(http.Requests("https://files.example.com/RuneholtCDN/Analytics/10mb"), 1);
    const auto appmetrica = Lines(folder / "appmetrica.jsonl");
    // The second run adds to the same file, so the line of the first run is counted too.
    EXPECT_EQ(CountEvents(appmetrica, "disk_space"), 2u) << "one a start";
    ASSERT_EQ(CountEvents(appmetrica, "download_speed"), 1u);
    // The count asserted just above guarantees a match, so the iterator can be used without
    // comparing it with the end.
    const auto speed = std::find_if(appmetrica.begin(), appmetrica.end(), [](const nlohmann::json& line) {
      return line.value("key", "") == "download_speed";
    });
    EXPECT_EQ(speed->at("params").at(0), nlohmann::json::array({"filename", "10mb"}));
    EXPECT_TRUE(attributed(run));
  }
}

}  // namespace AnalyticsScenarioTests
