/*
 * Drives the location service through a scripted HTTP client and a hand-stepped clock, then checks
 * what reached the IP manager. The service asks an echo page for the user's address, asks a
 * geolocation service about that address and stores the country it gets. The timed tests set
 * routes, networkAt_ or manager_ first, then call Make to build and start the service, then Run to
 * advance game time and let scheduled work happen. Afterwards they count the recorded transfers
 * and read the manager.
 */
#include "ScenicLogic/IpLocation/SceneLocationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Time.h"
#include "ScriptedHttpClient.h"

namespace TW::RH::ScenicLogic::IpLocation {
namespace {

using Tests::ScriptedHttpClient;

constexpr const char* kEcho = "https://echo.example.com/";
constexpr const char* kGeo = "https://geo.example.com/json/";

class SceneLocationServiceTest : public ::testing::Test {
 protected:
  SceneLocationServiceTest() {
    connection_ =
        log_.MessageLogged.Connect([this](const Engine::LogMessage& m) { logged_.push_back(m.text); });
    // A request with no entry in routes fails, which is how the cases below make a service
    // unreachable.
    http_.failUnrouted = true;
  }

  // Both lambdas read the fixture when they are called, so they follow later changes to networkAt_
  // and manager_. A second call replaces the previous service.
  void Make() {
    SceneLocationServices services{&http_, &scheduler_, &log_,
                                   [this] { return time_.GameTime() >= networkAt_; },
                                   [this] { return manager_; }};
    service_ = std::make_unique<SceneLocationService>(std::move(services), IpLocationSettings{kEcho, kGeo});
    service_->Start();
  }
  void Run(double seconds) {
    const double until = time_.GameTime() + seconds;
    // The small slack keeps rounding in the clock from adding a frame: 5 s take 20 frames of 0.25
    // s.
    while (time_.GameTime() < until - 1e-9) {
      time_.BeginFrame(0.25);
      scheduler_.RunPhase(Engine::FramePhase::Update, time_);
    }
  }
  // The address is appended to kGeo, so a prefix match finds these requests.
  int GeoRequests() const {
    int count = 0;
    for (const auto& t : http_.transfers) count += t.request->Def().url.starts_with(kGeo) ? 1 : 0;
    return count;
  }

  Engine::Log log_;
  std::vector<std::string> logged_;
  Connection connection_;
  Engine::Time time_;
  Engine::Tasks::TaskScheduler scheduler_{time_};
  ScriptedHttpClient http_;
  double networkAt_ = 0.0;
  std::shared_ptr<CoreLogic::UserIP::UserIpManager> manager_ =
      std::make_shared<CoreLogic::UserIP::UserIpManager>(nullptr, nullptr, nullptr);
  // Declared last and so destroyed first, while the client, scheduler and log it points to still
  // exist.
  std::unique_ptr<SceneLocationService> service_;
};

TEST_F(SceneLocationServiceTest, TheEchoPageGivesOnlyAnAddressLiteral) {
  struct Case {
    const char* body;
    std::optional<std::string> address;
  };
  const Case cases[] = {
      {"<html><body>Current IP Address: 203.0.113.7</body></html>", "203.0.113.7"},
      {"  Current IP Address: 203.0.113.7  ", "203.0.113.7"},
      {"Address: 1.2.3.4/../x</body>", std::nullopt},
      {"Address: <script>alert(1)</script>", std::nullopt},
      {"Address: 1.2.3.4?x=1", std::nullopt},
      {"no colon at all", std::nullopt},
      {"Address:", std::nullopt},
      {"Address: 1.2.3.4 </body>", std::nullopt},
      {"<html><body>Current IP Address: 2001:db8::1</body></html>", "2001:db8::1"},
      {"a: ::1", "::1"},
      {"a: 2001:db8::ffff:203.0.113.7", "2001:db8::ffff:203.0.113.7"},
      {"a: 2001:db8::1:</body>", std::nullopt},
      {"a: 1.2.3.4: 5.6.7.8", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(SceneLocationService::CutEchoPage(c.body), c.address);
  }
  // A NUL ends what the address check reads: what follows it must not ride along.
  const std::string withNul("Address: 1.2.3.4\0 /../x", 23);
  // The length 23 covers 16 characters, the NUL and 6 more. Built from the bare literal, the
  // string would stop at the NUL and be a valid page.
  EXPECT_EQ(SceneLocationService::CutEchoPage(withNul), std::nullopt);
}

TEST_F(SceneLocationServiceTest, TheGeolocationAnswerIsReadAsAnObjectWithoutRegardToCase) {
  const auto info = SceneLocationService::ReadIpInfo(R"({"IP":"203.0.113.7","Country":"DE","city":"x"})");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->Ip, "203.0.113.7");
  EXPECT_EQ(info->Country, "DE");
  for (const char* bad : {"null", "", "[1]", "\"DE\"", "{", "<html>"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(SceneLocationService::ReadIpInfo(bad).has_value());
  }
}

TEST_F(SceneLocationServiceTest, TheNetworkComingUpAfterTwentySecondsStoresTheCountry) {
  networkAt_ = 20.0;
  http_.routes[kEcho] = {"Current IP Address: 203.0.113.7</body>", 200};
  http_.routes[std::string(kGeo) + "203.0.113.7"] = {R"({"ip":"203.0.113.7","country":"DE"})", 200};
  Make();
  Run(19.0);
  EXPECT_TRUE(http_.transfers.empty());
  Run(5.0);
  EXPECT_TRUE(manager_->IsIpDefined());
  EXPECT_EQ(manager_->UserCountryKey(), "DE");
  // The address and country must stay out of the log. The search is for bare letters, so DE inside
  // a capitalised word fails here too.
  for (const std::string& line : logged_) {
    EXPECT_EQ(line.find("203.0.113.7"), std::string::npos) << line;
    EXPECT_EQ(line.find("DE"), std::string::npos) << line;
  }
}

TEST_F(SceneLocationServiceTest, AnIPv6AddressIsAskedForWhole) {
  http_.routes[kEcho] = {"<html><body>Current IP Address: 2001:db8::7</body></html>", 200};
  // The colons are percent-encoded in the URL; a cut or unescaped address would match no route and
  // fail.
  http_.routes[std::string(kGeo) + "2001%3Adb8%3A%3A7"] = {R"({"ip":"2001:db8::7","country":"NL"})", 200};
  Make();
  Run(5.0);
  EXPECT_EQ(GeoRequests(), 1);
  EXPECT_TRUE(manager_->IsIpDefined());
  EXPECT_EQ(manager_->UserCountryKey(), "NL");
}

TEST_F(SceneLocationServiceTest, NoNetworkForThirtyOneSecondsGivesNoCountryForTheRun) {
  networkAt_ = 31.5;
  http_.routes[kEcho] = {"Current IP Address: 203.0.113.7</body>", 200};
  http_.routes[std::string(kGeo) + "203.0.113.7"] = {R"({"country":"DE"})", 200};
  Make();
  // The run goes 88.5 s past the moment the network appears, which shows that the service has
  // given up for good and is not just waiting longer.
  Run(120.0);
  EXPECT_TRUE(http_.transfers.empty());
  EXPECT_FALSE(manager_->IsIpDefined());
}

// Each case: what the two services answer, how many requests each gets, and what is stored.
TEST_F(SceneLocationServiceTest, FailedOrUnusableAnswersStoreNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> echo;
    std::optional<std::string> geo;
    int echoRequests;
    int geoRequests;
  };
  // Unusable answers are asked for again, ten requests in total, and without an address the
  // geolocation service is not asked. An object that lacks the country still counts as an answer
  // and ends the matter after one request, unlike null.
  const Case cases[] = {
      {"echo unreachable", std::nullopt, R"({"country":"DE"})", 10, 0},
      {"echo not an address", "Address: 1.2.3.4/../x</body>", R"({"country":"DE"})", 10, 0},
      {"echo a markup tag", "Address: <img src=x></body>", R"({"country":"DE"})", 10, 0},
      {"geolocation null", "Address: 203.0.113.7</body>", "null", 1, 10},
      {"geolocation without country", "Address: 203.0.113.7</body>", R"({"ip":"203.0.113.7"})", 1, 1},
      {"geolocation unreachable", "Address: 203.0.113.7</body>", std::nullopt, 1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    http_.transfers.clear();
    http_.routes.clear();
    if (c.echo) http_.routes[kEcho] = {*c.echo, 200};
    if (c.geo) http_.routes[std::string(kGeo) + "203.0.113.7"] = {*c.geo, 200};
    manager_ = std::make_shared<CoreLogic::UserIP::UserIpManager>(nullptr, nullptr, nullptr);
    Make();
    Run(120.0);
    EXPECT_EQ(static_cast<int>(http_.transfers.size()) - GeoRequests(), c.echoRequests);
    EXPECT_EQ(GeoRequests(), c.geoRequests);
    EXPECT_FALSE(manager_->IsIpDefined());
  }
}

TEST_F(SceneLocationServiceTest, WithoutAddressesNothingIsAsked) {
  SceneLocationServices services{&http_, &scheduler_, &log_, [] { return true; },
                                 [this] { return manager_; }};
  // Built here because Make passes both addresses. The network is up from the start, so it cannot
  // be the reason for the missing requests.
  SceneLocationService service(std::move(services), IpLocationSettings{});
  service.Start();
  Run(60.0);
  EXPECT_TRUE(http_.transfers.empty());
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::IpLocation
