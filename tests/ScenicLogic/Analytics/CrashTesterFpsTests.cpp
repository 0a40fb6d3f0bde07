// Crash forwarding to the AppMetrica stand-in and to the Splunk handler over its own stand-in, the tester
// list, and the frame-rate sampler.
#include <gtest/gtest.h>

#include <fstream>

#include "AnalyticsFixture.h"
#include "Engine/Resources.h"
#include "ScenicLogic/Analytics/FPSCounter/AnalyticsFPSCounter.h"
#include "ScenicLogic/CrashHandlers/CrashHandlerControllers.h"
#include "ScenicLogic/CrashHandlers/SplunkController.h"
#include "ScenicLogic/Tester/TesterManager.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace CrashTesterFpsTests {

using namespace TW::RH;
using ScenicLogic::CrashHandlers::CrashHandlerControllers;
using ScenicLogic::Tester::TesterData;
using ScenicLogic::Tester::TesterDevice;
using ScenicLogic::Tester::TesterManager;

// The forwarding is static state shared by all tests, so the fixture connects it and disconnects
// it each time. The destructor's body runs before the members are destroyed, so the log is still
// alive when Shutdown is called.
class CrashForwarding : public ::testing::Test {
 protected:
  CrashForwarding() { CrashHandlerControllers::Init(t.log); }
  ~CrashForwarding() override { CrashHandlerControllers::Shutdown(); }
  // Kept apart from the constructor, so that a test can log before there is a back-end to report
  // to.
  void Start() {
    analytics = std::make_unique<ScenicLogic::Analytics::AnalyticsServices>(Tests::TestEnvironment(t, false));
    Engine::Tasks::Forget(analytics->Initialize());
    for (int i = 0; i < 60 && !analytics->Provider().IsInitialized(); ++i) t.loop.Step();
  }
  std::vector<ScenicLogic::Analytics::SinkRecord> Errors() {
    std::vector<ScenicLogic::Analytics::SinkRecord> errors;
    // Opening a name that is already open gives the same sink with its records.
    for (const auto& r : analytics->Sinks().Open("appmetrica", "").Records())
      if (r.op == "error") errors.push_back(r);
    return errors;
  }
  Tests::AnalyticsLoop t;
  std::unique_ptr<ScenicLogic::Analytics::AnalyticsServices> analytics;
};

TEST_F(CrashForwarding, OnlyExceptionsAreForwardedWithTheirStackCutTo1000Characters) {
  t.log.Exception(std::runtime_error("before the back-end"));  // dropped: nothing to report to yet
  Start();
  t.log.Error("an error");
  t.log.Warning("a warning");
  t.log.Message(Engine::LogType::Assert, "an assert");
  t.log.Exception(std::runtime_error("thrown in a component"));
  // Called directly, since the test needs to choose the stack, here 5000 characters against a
  // limit of 1000.
  CrashHandlerControllers::Application_logMessageReceived("long trace", std::string(5000, 's'),
                                                          Engine::LogType::Exception);
  CrashHandlerControllers::Application_logMessageReceived("short trace", "at f()",
                                                          Engine::LogType::Exception);
  const auto errors = Errors();
  // The exception logged after the start and the two direct calls. The error, the warning, the
  // assert and the early exception add none.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].Param("message"), "thrown in a component");
  EXPECT_LE(errors[0].Param("stack").size(), CrashHandlerControllers::kMaxStackLength);
  EXPECT_EQ(errors[1].Param("message"), "long trace");
  EXPECT_EQ(errors[1].Param("stack"), std::string(1000, 's'));
  EXPECT_EQ(errors[2].Param("stack"), "at f()");
}

TEST_F(CrashForwarding, AHandlerThatThrowsNeverReachesTheCodeThatLogged) {
  struct Throwing : ScenicLogic::CrashHandlers::ICrashHandler {
    void LogException(std::string_view, std::string_view) override {
      throw std::runtime_error("handler down");
    }
  };
  // SetHandler returns the handler it replaces, which is put back at the end because it is shared
  // static state.
  const auto previous = CrashHandlerControllers::SetHandler(std::make_shared<Throwing>());
  // The handler's throw has to be caught inside the forwarding. Otherwise code that only logs a
  // problem would fail itself.
  EXPECT_NO_THROW(t.log.Exception(std::runtime_error("x")));
  CrashHandlerControllers::SetHandler(previous);
}

// Nothing in the game chooses the Splunk handler; made and put in place here, it starts its client's
// session, flushes it, and reports each forwarded exception with its cut trace as the cause.
TEST_F(CrashForwarding, TheSplunkHandlerStartsItsClientAndReportsEachForwardedException) {
  Start();
  // The handler gets a plain pointer to this sink, so the sink has to stay alive as long as the
  // handler is in use.
  ScenicLogic::Analytics::AnalyticsSink& client = analytics->Sinks().Open("splunk", "Splunk");
  const auto previous = CrashHandlerControllers::SetHandler(
      std::make_shared<ScenicLogic::CrashHandlers::SplunkController>("a-key", &client));
  t.log.Error("an error");
  CrashHandlerControllers::Application_logMessageReceived("long trace", std::string(1500, 's'),
                                                          Engine::LogType::Exception);
  CrashHandlerControllers::SetHandler(previous);
  const auto& records = client.Records();
  // Making the handler writes two records and the exception one; the logged error writes none.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].op, "init_and_start_session");
  EXPECT_EQ(records[0].Param("api_key_set"), "true");
  EXPECT_EQ(records[1].op, "flush");
  EXPECT_EQ(records[2].op, "log_exception");
  EXPECT_EQ(records[2].Param("message"), "long trace");
  EXPECT_EQ(records[2].Param("cause"), std::string(1000, 's'));
  // The records tell only whether a key was set, so its text must not appear in any parameter.
  for (const auto& record : records)
    for (const auto& param : record.params) EXPECT_EQ(param.value.text.find("a-key"), std::string::npos);
  // Without its client the handler does nothing.
  EXPECT_NO_THROW(ScenicLogic::CrashHandlers::SplunkController("", nullptr).LogException("x", "y"));
}

TEST(CrashForwardingCut, TheCutNeverSplitsACharacter) {
  std::string stack(999, 'a');
  stack += "é and more";  // 'é' takes bytes 999 and 1000
  // A cut at 1000 bytes would keep only the first half of the 'é', so the cut moves back to 999.
  EXPECT_EQ(CrashHandlerControllers::CutStack(stack), std::string(999, 'a'));
}

TEST(TesterManager, BothIdsMustMatchWithoutRegardToCaseAndOnlyTheInstallsIdIsTrimmed) {
  struct Case {
    const char* storedDevice;
    const char* storedPlayer;
    const char* installId;
    bool tester;
  };
  const Case cases[] = {
      {"abcd1234", "abcd1234", "abcd1234", true},
      {"ABCD1234", "abcd1234", "abcd1234", true},      // letter case does not matter
      {"abcd1234", "abcd1234", "  abcd1234\t", true},  // the install's id is trimmed
      {" abcd1234 ", "abcd1234", "abcd1234", false},   // a stored id is used as it is
      {"abcd1234", "another", "abcd1234", false},      // both ids are the install's
      {"abcd1234", "abcd1234", "", false},
      {"", "", "", false},
  };
  for (const auto& c : cases) {
    // A list with one device, and both flags off, so that only the ids can decide.
    const TesterData data{{TesterDevice{"tester", c.storedDevice, c.storedPlayer}}};
    EXPECT_EQ(TesterManager(false, false, c.installId, data).IsTester(), c.tester)
        << c.storedDevice << " / " << c.storedPlayer << " / '" << c.installId << "'";
  }
}

// Either flag is enough alone, even with no list at all. With both off, a missing list means no
// tester and is not an error.
TEST(TesterManager, CheatsOrTheEditorFlagMakeEveryInstallATester) {
  EXPECT_TRUE(TesterManager(true, false, "anyone", TesterData{}).IsTester());
  EXPECT_TRUE(TesterManager(false, true, "anyone", std::nullopt).IsTester());
  EXPECT_FALSE(TesterManager(false, false, "anyone", std::nullopt).IsTester());
}

TEST(TesterManager, ThePackedListIsEmptyAndACopyInTheDataFolderIsReadInstead) {
  const Engine::Resources resources(Tests::ContentDir());
  const Tests::TempDir temp;
  // The data folder is still empty, so this reads the packed list.
  const auto packed = TesterManager::GetData(resources, temp.Path(), nullptr);
  ASSERT_TRUE(packed.has_value());
  EXPECT_TRUE(packed->Devices().empty());
  {
    // The block closes the stream, so the text is on disk before the list is read again.
    std::ofstream out(temp.Path() / TesterManager::kDataFolderCopy);
    // The two ids differ in letter case on purpose: both have to match "id-1" below.
    out << R"({"devices":[{"userName":"me","deviceId":"ID-1","playerId":"id-1"}]})";
  }
  const auto copy = TesterManager::GetData(resources, temp.Path(), nullptr);
  ASSERT_TRUE(copy.has_value());
  EXPECT_TRUE(TesterManager(false, false, "id-1", copy).IsTester());
  {
    // Opening the stream again empties the file, so nothing of the valid list remains.
    std::ofstream out(temp.Path() / TesterManager::kDataFolderCopy);
    out << "not json";
  }
  Engine::Log log;
  // A copy that cannot be read gives no list at all; the packed list is not used in its place.
  EXPECT_FALSE(TesterManager::GetData(resources, temp.Path(), &log).has_value());
}

class FrameRate : public ::testing::Test {
 protected:
  // Runs `seconds` of frames of 1 / `fps` seconds each.
  void Run(double fps, double seconds) {
    // The number of frames is cut to a whole number: 0.99 s at 30 frames a second is 29.7, so 29
    // frames run and the clock stays below 1 s.
    for (int i = 0; i < static_cast<int>(seconds * fps); ++i) t.loop.StepWith(1.0 / fps);
  }
  Tests::AnalyticsLoop t;
  // Built from the loop's scheduler and clock, so `t` has to be declared before it.
  ScenicLogic::Analytics::FPSCounter::AnalyticsFPSCounter counter{*t.scheduler, t.loop.GetTime()};
};

TEST_F(FrameRate, ASteadyThirtyFramesASecondCountsEveryFrameAsSlowAndThirtyOneNone) {
  struct Case {
    double fps;
    bool everySlow;
  };
  // Both cases use the same counter, so the second also shows that Start clears the slow frames
  // counted in the first. A frame of 1/30 s counts as slow and one of 1/31 s does not, so the
  // limit lies between about 32.3 and 33.3 ms.
  for (const Case c : {Case{30.0, true}, Case{31.0, false}}) {
    counter.Start();
    Run(c.fps, 0.99);
    EXPECT_EQ(counter.LagCount(), 0) << "sampling begins 1 s after the start";
    const int32_t beforeSampling = counter.LagCount();
    Run(c.fps, 3.0);
    const int frames = static_cast<int>(3.0 * c.fps);
    if (c.everySlow) {
      // Of the 90 frames one may be missing, because the first of them only brings the clock to
      // the 1 s mark where sampling begins.
      EXPECT_GE(counter.LagCount() - beforeSampling, frames - 1);
    } else {
      EXPECT_EQ(counter.LagCount(), 0);
    }
    EXPECT_EQ(counter.FramesPerSec(), static_cast<int32_t>(c.fps));
    EXPECT_EQ(counter.FramesPerSecAvg(), static_cast<int32_t>(c.fps));
    EXPECT_EQ(counter.FramesPerSecMin(), static_cast<int32_t>(c.fps));
  }
}

TEST_F(FrameRate, TheLowestStaysSixtyOnAFasterDeviceAndEachStartResetsTheFigures) {
  counter.Start();
  Run(120.0, 2.0);
  EXPECT_EQ(counter.FramesPerSec(), 120);
  // The lowest figure starts at 60 and can only fall, so 120 leaves it alone and 20 lowers it. The
  // highest starts at 0 and rises.
  EXPECT_EQ(counter.FramesPerSecMin(), 60);
  EXPECT_EQ(counter.FramesPerSecMax(), 120);
  Run(20.0, 1.0);
  EXPECT_EQ(counter.FramesPerSecMin(), 20);
  // At 20 frames a second a frame takes 50 ms, well over the limit for a slow one.
  EXPECT_GT(counter.LagCount(), 0);
  counter.Start();
  EXPECT_EQ(counter.FramesPerSecMin(), 60);
  EXPECT_EQ(counter.FramesPerSecMax(), 0);
  EXPECT_EQ(counter.LagCount(), 0);
  EXPECT_EQ(counter.FramesPerSec(), 20) << "kept until the first sample";
}

}  // namespace CrashTesterFpsTests
