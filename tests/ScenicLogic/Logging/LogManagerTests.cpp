/*
 * Runs the log manager in a temporary folder with a fixed clock, device and stack, then compares
 * the bytes it leaves on disk. Entries arrive through the engine log or by a direct OnLogCallBack
 * and land in LogFile, which moves to LogFile.old when it is full or a new run starts. Later tests
 * cover the switch files that Init looks for, the profiler's records, and the debug sink and task
 * hook, which outlast a test and must be reset.
 */
#include "ScenicLogic/LogManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "CoreLogic/Debug.h"
#include "Engine/FrameProfiler.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time.h"
#include "ScenicLogic/ScenicLogger.h"
#include "ScenicLogic/TaskExceptionHandler.h"
#include "ScopedEnvironment.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;
using TW::RH::Engine::LogType;
using TW::RH::ScenicLogic::LogManager;

using TW::RH::Tests::ReadFile;

// The header ends its lines with \r\n and the entries end theirs with \n, so the file has to be
// compared byte for byte. The values repeat those set in Environment.
const std::string kHeader =
    "START NEW DEBUG SESSION\r\nOS: TestOS 1.0\r\nDevice: Bench\r\nProcessor: Abacus\r\nMemory: 2048 Mb\r\n";

class LogFolder : public testing::Test {
 protected:
  LogManager::Environment Environment(std::string currentStack = {}) const {
    LogManager::Environment environment;
    environment.dataFolder = folder;
    environment.device = {"TestOS 1.0", "Bench", "Abacus", 2048};
    // 2026-12-27 11:22:33 UTC
    environment.now = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1798370553)); };
    environment.currentStack = [currentStack] { return currentStack; };
    return environment;
  }

  TW::RH::Tests::TempDir dir;
  // Initialised from dir, so it must stay declared below it.
  fs::path folder = dir.Path();
  TW::RH::Engine::Log log;
};

TEST_F(LogFolder, EntriesFollowTheHeaderInUtcWithCutStacks) {
  // In a POSIX TZ string the minus sign means ahead of UTC: local time here is 16:22:33, so a
  // stamp made from local time would not match 11:22:33Z.
  const TW::RH::Tests::ScopedEnvironment zone({{"TZ", "UTC-5"}});
  // Of this stack the first 500 characters are kept. Of the current stack the first 500 are
  // dropped, and the remaining TAIL is written after the Exception entry but not after Warning or
  // Log.
  const std::string longStack(600, 's');
  const std::string currentStack = std::string(500, 'c') + "TAIL";
  {
    LogManager manager(log, Environment(currentStack));
    log.Warning("careful");
    manager.OnLogCallBack("text", longStack, LogType::Log);
    manager.OnLogCallBack("boom", "short", LogType::Exception);
  }
  const std::string expected = kHeader +
                               "Warning 2026-12-27 11:22:33Z Message: careful\n Stack: \n\n"
                               "Log 2026-12-27 11:22:33Z Message: text\n Stack: " +
                               std::string(500, 's') +
                               "\n\n"
                               "Exception 2026-12-27 11:22:33Z Message: boom\n Stack: short\n\nTAIL\n";
  EXPECT_EQ(ReadFile(folder / "LogFile"), expected);
  EXPECT_EQ(ReadFile(folder / "LogFile").find("Log manager inited"), std::string::npos);
}

TEST_F(LogFolder, AShortCurrentStackGivesAnExceptionOnlyALineBreak) {
  {
    // Exactly 500 characters leave nothing after the cut, so the extra part of the entry shrinks
    // to its closing line break.
    LogManager manager(log, Environment(std::string(500, 'c')));
    manager.OnLogCallBack("boom", "", LogType::Exception);
  }
  EXPECT_EQ(ReadFile(folder / "LogFile"),
            kHeader + "Exception 2026-12-27 11:22:33Z Message: boom\n Stack: \n\n\n");
}

TEST_F(LogFolder, TheFileRotatesBeforeTheWriteThatFindsItFull) {
  LogManager manager(log, Environment());
  const std::string entry = "Log 2026-12-27 11:22:33Z Message: " + std::string(955, 'x') + "\n Stack: \n\n";
  ASSERT_EQ(entry.size(), 1000u);
  int written = 0;
  // The size is read from disk after each entry, so the bounds below also require that writes do
  // not linger in a buffer. The header takes 92 bytes: 399 entries give 399092, still below the
  // limit, and the 400th gives 400092.
  while (fs::file_size(folder / "LogFile") < 400000) {
    manager.OnLogCallBack(std::string(955, 'x'), "", LogType::Log);
    ++written;
  }
  const auto fullSize = fs::file_size(folder / "LogFile");
  EXPECT_GE(fullSize, 400000u);
  EXPECT_LT(fullSize, 400000u + entry.size());
  EXPECT_FALSE(fs::exists(folder / "LogFile.old"));

  // The limit is checked before writing: the full file moves away unchanged, and this entry
  // follows a new header in a new file.
  manager.OnLogCallBack("next", "", LogType::Error);
  EXPECT_EQ(fs::file_size(folder / "LogFile.old"), fullSize);
  EXPECT_EQ(ReadFile(folder / "LogFile"), kHeader + "Error 2026-12-27 11:22:33Z Message: next\n Stack: \n\n");
  EXPECT_GT(written, 390);
}

TEST_F(LogFolder, ARotationThatFailsEndsTheFileLogButNotTheCaller) {
  LogManager manager(log, Environment());
  while (fs::file_size(folder / "LogFile") < 400000)
    manager.OnLogCallBack(std::string(955, 'x'), "", LogType::Log);
  // The inner folder makes LogFile.old a non-empty directory, which neither a rename nor a plain
  // remove can clear away.
  fs::create_directories(folder / "LogFile.old" / "in the way");  // the old file cannot be replaced
  EXPECT_NO_THROW(manager.OnLogCallBack("next", "", LogType::Error));
  EXPECT_NO_THROW(manager.OnLogCallBack("and the next", "", LogType::Error));
  EXPECT_GE(fs::file_size(folder / "LogFile"), 400000u);
}

TEST_F(LogFolder, EachStartKeepsOnlyThePreviousRunInTheOldFile) {
  {
    LogManager first(log, Environment());
    log.Error("first run");
  }
  {
    LogManager second(log, Environment());
    log.Error("second run");
  }
  EXPECT_NE(ReadFile(folder / "LogFile.old").find("first run"), std::string::npos);
  EXPECT_EQ(ReadFile(folder / "LogFile.old").find("second run"), std::string::npos);
  EXPECT_NE(ReadFile(folder / "LogFile").find("second run"), std::string::npos);
  EXPECT_EQ(ReadFile(folder / "LogFile").find("first run"), std::string::npos);
}

TEST_F(LogFolder, TheSwitchFileDecidesWhatIsLoggedAtAll) {
  int seen = 0;
  // Listens to the engine log itself, not to the file, so it shows that Init without the switch
  // file drops warnings before they reach listeners.
  const auto counter = log.MessageLogged.Connect([&seen](const TW::RH::Engine::LogMessage&) { ++seen; });
  EXPECT_EQ(LogManager::Init(log, Environment()), nullptr);
  log.Warning("dropped");
  log.Error("kept");
  EXPECT_EQ(seen, 1);
  EXPECT_FALSE(fs::exists(folder / "LogFile"));

  TW::RH::ScenicLogic::ScenicLogger logger(folder);
  logger.ActivateLogMode();
  EXPECT_EQ(ReadFile(folder / "enablelog.txt"), "1");
  const auto manager = LogManager::Init(log, Environment());
  ASSERT_NE(manager, nullptr);
  log.Warning("now written");
  EXPECT_NE(ReadFile(folder / "LogFile").find("Warning 2026-12-27 11:22:33Z Message: now written"),
            std::string::npos);
}

TEST_F(LogFolder, TheProfilerSwitchStartsTheProfilerWithItsLogInTheDataFolder) {
  std::vector<fs::path> started;
  auto environment = Environment();
  environment.startProfiler = [&started](const fs::path& file) { started.push_back(file); };
  (void)LogManager::Init(log, environment);
  EXPECT_TRUE(started.empty());
  // An empty file is enough: its presence is the switch, not its content.
  std::ofstream(folder / "profilerlog.txt") << "";
  (void)LogManager::Init(log, environment);
  EXPECT_EQ(started, (std::vector<fs::path>{folder / "Profiler"}));

  // The engine's profiler: one 12-byte record a frame, the frame number then its real duration.
  TW::RH::Engine::Time time;
  TW::RH::Engine::FrameProfiler profiler(folder / "Profiler");
  for (const double seconds : {0.016, 0.25}) {
    time.BeginFrame(seconds);
    profiler.RunPhase(TW::RH::Engine::FramePhase::Update, time);
    profiler.RunPhase(TW::RH::Engine::FramePhase::EndOfFrame, time);
  }
  const std::string bytes = ReadFile(folder / "Profiler");
  ASSERT_EQ(bytes.size(), 2 * TW::RH::Engine::FrameProfiler::kRecordBytes);
  int64_t frame = 0;
  float duration = 0;
  // The second record starts at byte 12, and its 8-byte frame number puts the duration at 12 + 8 =
  // 20. Offset 12 is not a multiple of 8, hence memcpy and not a cast pointer.
  std::memcpy(&frame, bytes.data() + 12, sizeof frame);
  std::memcpy(&duration, bytes.data() + 20, sizeof duration);
  EXPECT_EQ(frame, 2);
  EXPECT_FLOAT_EQ(duration, 0.25f);
}

TEST_F(LogFolder, RulesSideLinesAndUnobservedTaskFailuresReachTheEngineLog) {
  using TW::RH::CoreLogic::Debug;
  std::vector<std::pair<LogType, std::string>> lines;
  const auto listener = log.MessageLogged.Connect([&lines](const TW::RH::Engine::LogMessage& message) {
    lines.emplace_back(message.type, message.text);
  });
  const bool wasDebug = Debug::IsDebugBuild();
  Debug::SetDebugBuild(false);
  TW::RH::ScenicLogic::ScenicLogger::RouteDebugTo(log);
  TW::RH::ScenicLogic::ScenicLogger logger(folder);
  logger.Log("hidden in release");
  logger.LogError("shown");
  TW::RH::ScenicLogic::TaskExceptionHandler::InitApplication();
  {
    // The co_return is not reached, yet it makes the lambda a coroutine. The task dies at the end
    // of the block without being awaited, which makes its failure unobserved.
    auto failing = []() -> TW::RH::Engine::Tasks::Task<int> {
      throw std::runtime_error("lost failure");
      co_return 1;
    }();
  }
  Debug::SetDebugBuild(wasDebug);
  // The sink and the hook outlive the test, while the log they were pointed at dies with the
  // fixture.
  Debug::SetSink({});
  TW::RH::Engine::Tasks::SetUnobservedFailureHook({});
  EXPECT_EQ(lines, (std::vector<std::pair<LogType, std::string>>{{LogType::Error, "shown"},
                                                                 {LogType::Error, "lost failure"}}));
}

}  // namespace
