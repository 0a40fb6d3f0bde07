/*
 * Exercises the preferences file as a store that must survive damage, failed saves and a killed
 * process. Values live in memory until a save writes them, first to a file with ".tmp" appended
 * and then under the real name, so a reader sees the old contents or the new. Most checks
 * therefore write through one object and read through a second one built on the same path, which
 * shows what reached the disk. Problems are reported through an optional log, which the tests
 * listen to in order to count and read messages.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "TempDir.h"

namespace TW::RH::Engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
 protected:
  [[nodiscard]] fs::path File() const { return folder_ / Preferences::kFileName; }

  // The directory must be declared before the path, since the path is initialised from it.
  TW::RH::Tests::TempDir dir_;
  fs::path folder_ = dir_.Path();
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAndSurviveSaving) {
  {
    Preferences prefs(File());
    prefs.SetInt("ResetSaveCheat_Enabled", 1);
    prefs.SetInt("TimeTool_AppendedTime", -5);
    // 0.1 has no exact binary form, and the value is compared for exact equality after reading, so
    // the text written must carry enough digits to restore the same float.
    prefs.SetFloat("volume", 0.1f);
    prefs.SetString("localSaveTime", R"({"Ticks":1})");
    prefs.SetString("empty", "");
    prefs.SetInt("replaced", 3);
    // A key holds one value of one kind: the text replaces the integer, and asking for an integer
    // afterwards gives the fallback.
    prefs.SetString("replaced", "now text");
    prefs.SetInt("gone", 9);
    prefs.DeleteKey("gone");
    ASSERT_TRUE(prefs.Save());
    // Set after the save and dropped when the object goes out of scope: destruction does not
    // write, so the second object must not find it.
    prefs.SetInt("unsaved", 1);
  }
  const Preferences prefs(File());
  EXPECT_EQ(prefs.GetInt("ResetSaveCheat_Enabled"), 1);
  EXPECT_EQ(prefs.GetInt("TimeTool_AppendedTime"), -5);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs.GetString("localSaveTime"), R"({"Ticks":1})");
  EXPECT_TRUE(prefs.HasKey("empty"));
  EXPECT_EQ(prefs.GetString("replaced"), "now text");
  EXPECT_EQ(prefs.GetInt("replaced", 7), 7) << "another kind reads as the fallback";
  EXPECT_EQ(prefs.GetFloat("ResetSaveCheat_Enabled", 2.0f), 2.0f);
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_FALSE(prefs.HasKey("unsaved"));
  EXPECT_EQ(prefs.GetString("missing", "x"), "x");
  EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

TEST_F(PreferencesTest, DamagedOrHalfWrittenFilesAreSurvived) {
  {
    Preferences prefs(File());
    prefs.SetInt("kept", 42);
    ASSERT_TRUE(prefs.Save());
  }
  // What a crash between writing the temporary file and renaming it leaves behind.
  std::ofstream(File().string() + ".tmp") << R"({"values": {"kept": {"int": 4)";
  {
    Preferences prefs(File());
    EXPECT_EQ(prefs.GetInt("kept"), 42);
    prefs.SetInt("kept", 43);
    ASSERT_TRUE(prefs.Save());
  }
  // The half-written temporary file from above did not get in the way of the new save.
  EXPECT_EQ(Preferences(File()).GetInt("kept"), 43);

  std::ofstream(File(), std::ios::trunc) << "{not json";
  Log log;
  int errors = 0;
  auto connection = log.MessageLogged.Connect([&](const LogMessage&) { ++errors; });
  // A file that does not parse leaves the preferences empty and logs one message; construction
  // does not throw.
  EXPECT_FALSE(Preferences(File(), &log).HasKey("kept"));
  EXPECT_EQ(errors, 1);
}

TEST_F(PreferencesTest, NumbersBeyondTheirKindAreLeftOut) {
  // Each rejected number would turn into another value if merely cast: 4294967297 is 2^32 + 1 and
  // would wrap to 1, 18446744073709551615 would wrap to -1, and 1e300 exceeds the float range.
  // -2147483649 is one below the smallest int, while -2147483648 is that smallest int and must be
  // kept.
  std::ofstream(File()) << R"({"values": {"wraps": {"int": 4294967297}, "negative": {"int": -2147483649},
      "unsigned": {"int": 18446744073709551615}, "huge": {"float": 1e300}, "kept": {"int": -2147483648},
      "large": {"float": 3.4028235e38}}})";
  const Preferences prefs(File());
  for (const char* key : {"wraps", "negative", "unsigned", "huge"}) {
    EXPECT_FALSE(prefs.HasKey(key)) << key;
  }
  // Written as a subtraction because 2147483648 does not fit in an int.
  EXPECT_EQ(prefs.GetInt("kept"), -2147483647 - 1);
  // The decimal 3.4028235e38 lies slightly above the largest float when read as a double, yet
  // rounds to it, so a range check made directly on the double would wrongly drop it.
  EXPECT_EQ(prefs.GetFloat("large"), std::numeric_limits<float>::max());
}

TEST_F(PreferencesTest, FailedSaveLeavesThePreviousFileWhole) {
  {
    Preferences prefs(File());
    prefs.SetString("name", "old");
    ASSERT_TRUE(prefs.Save());
  }
  fs::create_directory(File().string() + ".tmp");  // the temporary file cannot be opened
  Log log;
  std::vector<std::string> errors;
  auto connection = log.MessageLogged.Connect([&](const LogMessage& m) { errors.push_back(m.text); });
  // Built after the listener is connected, so a message from loading would be counted too; the
  // single error expected below has to come from the save.
  Preferences prefs(File(), &log);
  prefs.SetString("name", "new");
  EXPECT_FALSE(prefs.Save());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot be written"), std::string::npos);
  EXPECT_EQ(Preferences(File()).GetString("name"), "old");
}

TEST_F(PreferencesTest, ANumberWithNoJsonFormFailsTheSaveNamingItsKey) {
  {
    Preferences prefs(File());
    prefs.SetFloat("volume", 0.5f);
    ASSERT_TRUE(prefs.Save());
  }
  // JSON has no notation for NaN or infinity. The save must fail as a whole, name the key in its
  // message, and leave both the earlier 0.5 and the folder as they were.
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
    Log log;
    std::vector<std::string> errors;
    auto connection = log.MessageLogged.Connect([&](const LogMessage& m) { errors.push_back(m.text); });
    Preferences prefs(File(), &log);
    prefs.SetFloat("volume", bad);
    EXPECT_FALSE(prefs.Save());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'volume'"), std::string::npos) << errors[0];
    EXPECT_EQ(Preferences(File()).GetFloat("volume"), 0.5f);
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
  }
}

// A process killed at an arbitrary moment of a save, many times over: the file always reads whole, with
// the values of one complete save.
TEST_F(PreferencesTest, KillDuringSaveLeavesACompleteFile) {
  for (int round = 0; round < 5; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves this branch only by _exit or by being killed, so it does not run the rest
    // of the test or the test runner's exit code a second time.
    if (child == 0) {
      ::close(pipeEnds[0]);
      Preferences prefs(File());
      // Continues from what the previous round left on disk, so each round also shows that the
      // file left by a kill can be loaded and saved again.
      const int base = prefs.GetInt("counter");
      for (int i = 1;; ++i) {
        prefs.SetInt("counter", base + i);
        // Enough text that a save takes a while, and every key must agree with the counter.
        for (int k = 0; k < 200; ++k) prefs.SetInt("copy" + std::to_string(k), base + i);
        if (!prefs.Save()) ::_exit(2);
        // The signal goes out after 3 saves in the first round and 7 in the last, and the child
        // keeps saving, so the kill lands at a varying point of a later save.
        if (i == 3 + round) {
          const char ready = 'r';
          if (::write(pipeEnds[1], &ready, 1) != 1) ::_exit(3);
        }
      }
    }
    ::close(pipeEnds[1]);
    char ready = 0;
    // Blocks until the child has reported. The parent has closed its own copy of the write end, so
    // if the child exits early the read returns 0 and the assertion fails instead of waiting
    // forever.
    ASSERT_EQ(::read(pipeEnds[0], &ready, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeEnds[0]);
    // Confirms that the child was still saving when killed; an exit with code 2 or 3, after a
    // failed save or pipe write, would not count as ended by a signal.
    ASSERT_TRUE(WIFSIGNALED(status));

    std::ifstream in(File());
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns off exceptions, so broken text comes back as a discarded value that
    // the next line can test.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << "round " << round;
    const Preferences prefs(File());
    const int counter = prefs.GetInt("counter");
    EXPECT_GT(counter, 0);
    // The 200 copies were set to the same number as the counter before each save, so a file mixing
    // two saves would show up as a mismatch.
    for (int k = 0; k < 200; ++k) ASSERT_EQ(prefs.GetInt("copy" + std::to_string(k)), counter);
  }
}

}  // namespace
}  // namespace TW::RH::Engine
