#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "ScenicLogic/SaveTestSupport.h"

namespace SaveTests {
namespace {

using TW::RH::ScenicLogic::Loader::Saves::PerFileStateProvider;

constexpr int kRecords = 4;
constexpr int kRounds = 200;

std::string KeyOf(int i) {
  return "SaveTests.Crash.Manager" + std::to_string(i);
}

// Large enough that a write takes a while, and tied to the value so a torn mix shows.
std::string TextFor(int value) {
  return std::string(8 * 1024, static_cast<char>('a' + value % 26)) + std::to_string(value);
}

// The child: continues from what is on disk and saves in a loop. It reports 0 once it has read the
// files, then each value whose save has finished.
[[noreturn]] void SaveForever(const fs::path& dataDir, int reportFd) {
  PerFileStateProvider store({dataDir, nullptr, [](auto) {}}, SaveServices({}, {}));
  std::vector<std::shared_ptr<CounterState>> records;
  int value = 0;
  for (int i = 0; i < kRecords; ++i) {
    std::shared_ptr<CounterState> record;
    if (!store.TryGetState(KeyOf(i), record)) record = std::make_shared<CounterState>();
    value = std::max(value, record->Value);
    store.RegisterState(KeyOf(i), record);
    records.push_back(record);
  }
  const int ready = 0;
  if (::write(reportFd, &ready, sizeof ready) != sizeof ready) ::_exit(1);
  for (;;) {
    ++value;
    for (auto& record : records) {
      record->Value = value;
      record->Text = TextFor(value);
    }
    store.Save(false);
    if (::write(reportFd, &value, sizeof value) != sizeof value) ::_exit(1);
  }
}

class CrashTest : public DataDirTest {};

TEST_F(CrashTest, AKilledSaverLeavesEveryFileWholeWithItsPreviousOrItsNewContent) {
  std::mt19937 random(20261227);
  // The kill comes after 0 to 2 finished saves and then a random spin, so it lands anywhere in a save
  // whatever the speed of the disk.
  std::uniform_int_distribution<int> finishedBeforeKill(0, 2);
  std::uniform_int_distribution<int> killAfterMicroseconds(0, 8000);
  std::vector<int> onDisk(kRecords, 0);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(reports[0]);
      SaveForever(dataDir, reports[1]);
    }
    ::close(reports[1]);
    int ready = -1;
    ASSERT_EQ(::read(reports[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
    int lastFinished = -1;
    for (int k = finishedBeforeKill(random); k > 0; --k)
      ASSERT_EQ(::read(reports[0], &lastFinished, sizeof lastFinished),
                static_cast<ssize_t>(sizeof lastFinished));
    ::fcntl(reports[0], F_SETFL, O_NONBLOCK);
    const auto readReports = [&] {
      int value = 0;
      while (::read(reports[0], &value, sizeof value) == sizeof value) lastFinished = value;
    };
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::microseconds(killAfterMicroseconds(random));
    while (std::chrono::steady_clock::now() < deadline) readReports();
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended on its own";
    readReports();
    ::close(reports[0]);

    // A fresh start reads every file whole. Files hold the value of the last finished save or of the
    // one in progress; before any finished save, their older value or the first new one.
    const int firstNew = *std::max_element(onDisk.begin(), onDisk.end()) + 1;
    Recorder recorder;
    PerFileStateProvider store({dataDir, nullptr, [](auto) {}}, recorder.Services());
    for (int i = 0; i < kRecords; ++i) {
      std::shared_ptr<CounterState> record;
      if (!store.TryGetState(KeyOf(i), record)) {
        ASSERT_EQ(onDisk[i], 0) << "record " << i << " was lost";
        ASSERT_TRUE(lastFinished < 0);
        continue;
      }
      const int v = record->Value;
      if (lastFinished >= 0) {
        EXPECT_TRUE(v == lastFinished || v == lastFinished + 1) << "record " << i << " holds " << v;
      } else {
        EXPECT_TRUE(v == onDisk[i] || v == firstNew) << "record " << i << " holds " << v;
      }
      EXPECT_EQ(record->Text, TextFor(v)) << "record " << i << " is torn";
      onDisk[i] = v;
    }
    ASSERT_TRUE(recorder.events.empty()) << recorder.events.front();
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace SaveTests
