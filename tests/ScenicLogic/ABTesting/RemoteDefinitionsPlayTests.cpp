// Played headless starts against a local configuration server: the data folder's A/B settings point
// the game at it, as a player's would point it at a real one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Common/Files/AtomicFile.h"
#include "CoreLogic/BattleLogic/ResurrectionData.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "Engine/Application.h"
#include "EngineTesting/TestLoop.h"
#include "HubPlay.h"
#include "LocalHttpServer.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Settings/InstallInfo.h"
#include "ScenicLogic/Utility/CompressionUtility.h"
#include "SettledHttpClient.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::ScenicLogic {
namespace {

namespace fs = std::filesystem;

std::string PackedDefinitions() {
  return *TW::RH::Common::Files::ReadFile(Tests::ContentDir() / "Definitions/Definitions.json");
}
// The packed definitions with the resurrection's price set to `price`.
std::string WithResurrectionPrice(int price) {
  std::string text = PackedDefinitions();
  const std::string from = "\"hard_price\": 50";
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos);
  return text.replace(at, from.size(), "\"hard_price\": " + std::to_string(price));
}
std::string Gzip(const std::string& text) {
  const auto bytes = Utility::CompressionUtility::CompressBytes(
      std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  return std::string(bytes.begin(), bytes.end());
}

class RemoteDefinitionsPlayTest : public ::testing::Test {
 protected:
  RemoteDefinitionsPlayTest() {
    server_.Serve("/manifest.json", R"([{"GameVersion":"1.0","CfgVersions":[3],"UpdateVersion":0}])");
    server_.Serve("/1.0/3/defs.json", WithResurrectionPrice(77));
    server_.Serve("/1.0/7/defs.json.bytes", Gzip(WithResurrectionPrice(88)));
  }
  ~RemoteDefinitionsPlayTest() override {
    host_.reset();
    application_.reset();
  }

  void PointAtServer(const std::string& fileName, int updateManifestFromStartSec = 600) {
    const std::string settings = R"({"definitionsUrlFormat":")" + server_.BaseUrl() + R"(/{0}/{1}/{2}",)" +
                                 R"("definitionsFilename":")" + fileName + R"(","manifestUrl":")" +
                                 server_.BaseUrl() + R"(/manifest.json","manifestTimeout":5,)" +
                                 R"("updateManifestFromStartSec":)" +
                                 std::to_string(updateManifestFromStartSec) + "}";
    TW::RH::Common::Files::WriteFileAtomically(dataDir_ / "ABTesting.json", settings);
  }

  // Starts the game over the data folder and runs it until start-up has ended; whether it succeeded.
  bool Start() {
    MakeHost();
    for (int i = 0; i < 20000; ++i) {
      if (host_->Core().IsInitialized() || host_->Core().StartupFailure()) break;
      Frame();
    }
    return host_->Core().IsInitialized() && !host_->Core().StartupFailure();
  }
  // Starts the game and runs it until the hub takes input; the seconds of the game's own clock that took
  // (a large number when it never did).
  double StartToHub() {
    MakeHost();
    for (int i = 0; i < 1200 && !Tests::HubIsReady(*host_); ++i) Frame();
    return Tests::HubIsReady(*host_) ? loop_->GetTime().RealtimeSinceStartup() : 1e9;
  }
  // One frame, once every transfer has ended or is one the server holds back: a server that answers at
  // once is heard within the game's wait on the network however loaded the machine.
  void Frame() {
    http_->Settle([this] { return server_.HeldConnections(); });
    loop_->Step();
  }
  void MakeHost() {
    host_.reset();
    // The last host's held connections end with it, before the next one's transfers are counted.
    if (!server_.AwaitNoneHeld()) throw std::runtime_error("the last start's connections are still held");
    application_ = std::make_unique<Engine::Application>(
        Engine::ApplicationDef{.gameName = "RH", .version = "1.0.5", .dataFolder = dataDir_});
    TW::RH::Tests::SwitchTutorialOff(dataDir_);
    GameHostDef def;
    def.content = Tests::ContentDir();
    def.application = application_.get();
    def.makeLoop = [this](Engine::World& world) {
      auto loop = std::make_unique<Engine::TestLoop>(world);
      loop_ = loop.get();
      return loop;
    };
    def.makeHttp =
        [this](
            std::function<void(std::function<void()>)> post) -> std::unique_ptr<Engine::Http::IHttpClient> {
      auto client = std::make_unique<Tests::SettledHttpClient>(std::move(post));
      http_ = client.get();
      return client;
    };
    host_ = std::make_unique<GameHost>(std::move(def));
  }
  [[nodiscard]] int ResurrectionPrice() const {
    const auto defs = host_->Core().GetManager<CoreLogic::Defaults::DefsManager>();
    return defs && defs->CommonData()->ResurrectionData() ? defs->CommonData()->ResurrectionData()->HardPrice
                                                          : -1;
  }
  // The group the settings window and the analytics show.
  [[nodiscard]] static std::string ShownGroup() {
    const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
    const auto install = provider ? provider->GetService<const Settings::InstallInfo>() : nullptr;
    return install ? install->AbGroup : "?";
  }
  void SetPlayerGroups(const std::string& groups) {
    server_.Serve("/manifest.json",
                  R"([{"GameVersion":"1.0","CfgVersions":)" + groups + R"(,"UpdateVersion":0}])");
  }

  Tests::LocalHttpServer server_;
  Tests::TempDir tempDir_;
  const fs::path& dataDir_ = tempDir_.Path();
  std::unique_ptr<Engine::Application> application_;
  std::unique_ptr<GameHost> host_;
  Engine::TestLoop* loop_ = nullptr;
  Tests::SettledHttpClient* http_ = nullptr;
};

TEST_F(RemoteDefinitionsPlayTest, AStartTakesItsGroupsDefinitionsAndLaterStartsRunFromTheCache) {
  PointAtServer("defs.json");
  ASSERT_TRUE(Start());
  EXPECT_EQ(ResurrectionPrice(), 77);
  // The group chosen in this start is the one shown and sent from it.
  EXPECT_EQ(ShownGroup(), "3");
  EXPECT_EQ(server_.Requests("/manifest.json"), 1);
  EXPECT_EQ(server_.Requests("/1.0/3/defs.json"), 1);

  // A restart from the save files asks nothing.
  ASSERT_TRUE(Start());
  EXPECT_EQ(ResurrectionPrice(), 77);
  EXPECT_EQ(server_.Requests("/manifest.json"), 1);
  EXPECT_EQ(server_.Requests("/1.0/3/defs.json"), 1);

  server_.Stop();
  ASSERT_TRUE(Start());
  EXPECT_EQ(ResurrectionPrice(), 77);
}

TEST_F(RemoteDefinitionsPlayTest, AGzippedGroupFileIsUnpacked) {
  SetPlayerGroups("[7]");
  PointAtServer("defs.json.bytes");
  ASSERT_TRUE(Start());
  EXPECT_EQ(ResurrectionPrice(), 88);
  EXPECT_EQ(server_.Requests("/1.0/7/defs.json.bytes"), 1);
}

TEST_F(RemoteDefinitionsPlayTest, AServerErrorAStallOrGarbageGivesThePackedDefinitions) {
  struct Case {
    const char* name;
    std::function<void(Tests::LocalHttpServer&)> serve;
  };
  const Case cases[] = {
      {"500", [](Tests::LocalHttpServer& s) { s.Serve("/1.0/3/defs.json", "{}", 500); }},
      {"garbage", [](Tests::LocalHttpServer& s) { s.Serve("/1.0/3/defs.json", "\x1f\x8b garbage {"); }},
      {"not definitions",
       [](Tests::LocalHttpServer& s) { s.Serve("/1.0/3/defs.json", R"({"container":7})"); }},
      {"stall",
       [](Tests::LocalHttpServer& s) { s.Stall("/1.0/3/defs.json", WithResurrectionPrice(77), 100); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.reset();
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    c.serve(server_);
    PointAtServer("defs.json");
    ASSERT_TRUE(Start());
    EXPECT_EQ(ResurrectionPrice(), 50);
    EXPECT_FALSE(fs::exists(dataDir_ / "DownloadedFilesCache" / "defs.json"));
  }
}

// Start-up waits on the network for at most a few seconds. Against a server that answers at once, sends
// 150 bytes a second, stalls or fails, the hub takes input within 5 s of the game's own clock: a first
// start plays the group's download when it came in time, else the packed definitions; a start whose
// download was marked out of date by the background check plays the new download when it came in time,
// else the last good one.
TEST_F(RemoteDefinitionsPlayTest, TheHubTakesInputWithinFiveSecondsWhateverTheServerDoes) {
  const std::string path = "/1.0/3/defs.json";
  struct Case {
    const char* name;
    std::function<void(Tests::LocalHttpServer&, const std::string& path, std::string body)> serve;
    bool inTime;
  };
  const Case cases[] = {
      {"answers at once",
       [](Tests::LocalHttpServer& s, const std::string& p, std::string b) { s.Serve(p, b); }, true},
      {"150 bytes a second",
       [](Tests::LocalHttpServer& s, const std::string& p, std::string b) { s.Throttle(p, b, 150); }, false},
      {"stalls", [](Tests::LocalHttpServer& s, const std::string& p, std::string b) { s.Stall(p, b, 100); },
       false},
      {"fails", [](Tests::LocalHttpServer& s, const std::string& p, std::string) { s.Serve(p, "{}", 500); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A first start on a fresh data folder.
    host_.reset();
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    server_.Serve("/manifest.json", R"([{"GameVersion":"1.0","CfgVersions":[3],"UpdateVersion":1}])");
    c.serve(server_, path, WithResurrectionPrice(77));
    PointAtServer("defs.json", 1);
    const double first = StartToHub();
    EXPECT_LE(first, 5.0);
    EXPECT_EQ(ResurrectionPrice(), c.inTime ? 77 : 50);
    RecordProperty(std::string(c.name) + ", first start: seconds to the hub", std::to_string(first));

    // A good download, then a start whose background check marks it out of date (the first choice stored
    // no UpdateVersion), then a start against the server of the case.
    host_.reset();
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    server_.Serve(path, WithResurrectionPrice(66));
    PointAtServer("defs.json", 1);
    EXPECT_LE(StartToHub(), 5.0);
    ASSERT_EQ(ResurrectionPrice(), 66);
    EXPECT_LE(StartToHub(), 5.0);
    for (int i = 0; i < 120; ++i) Frame();
    ASSERT_FALSE(fs::exists(dataDir_ / "DownloadedFilesCache" / "defs.json.address"));
    c.serve(server_, path, WithResurrectionPrice(77));
    const double later = StartToHub();
    EXPECT_LE(later, 5.0);
    EXPECT_EQ(ResurrectionPrice(), c.inTime ? 77 : 66);
    RecordProperty(std::string(c.name) + ", start after a good download: seconds to the hub",
                   std::to_string(later));
  }
}

TEST_F(RemoteDefinitionsPlayTest, TheShippedSettingsFetchNothing) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(ResurrectionPrice(), 50);
  EXPECT_EQ(server_.Requests("/manifest.json"), 0);
  EXPECT_FALSE(fs::exists(dataDir_ / "DownloadedFilesCache"));
}

}  // namespace
}  // namespace TW::RH::ScenicLogic
