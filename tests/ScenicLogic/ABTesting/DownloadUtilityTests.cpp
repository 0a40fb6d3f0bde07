/*
 * Fetches texts through a scripted HTTP client and checks the stall rule, gunzip, address and size
 * limits, and the cache. Time moves when a test calls Frame, so aborts and answers can be placed
 * on an exact frame. A cached text is two files, the text and a ".address" file with its URL: both
 * have to fit for a cached read, while the text alone can still serve as the last good one. Cache
 * tests write these files by hand and compare them after a download.
 */
#include "ScenicLogic/ABTesting/DownloadUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Common/Files/AtomicFile.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Time.h"
#include "ScenicLogic/Utility/CompressionUtility.h"
#include "ScriptedHttpClient.h"
#include "TempDir.h"

namespace TW::RH::ScenicLogic::ABTesting {
namespace {

namespace fs = std::filesystem;
using Tests::ScriptedHttpClient;

std::string Gzip(const std::string& text) {
  const auto bytes = Utility::CompressionUtility::CompressBytes(
      std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  // The string is a plain byte container here; building it from iterators keeps zero bytes inside
  // the compressed data.
  return std::string(bytes.begin(), bytes.end());
}

// Logged errors are collected, so a test can ask for exactly one or for none.
class DownloadUtilityTest : public ::testing::Test {
 protected:
  DownloadUtilityTest() {
    connection_ = log_.MessageLogged.Connect([this](const Engine::LogMessage& m) {
      if (m.type == Engine::LogType::Error) errors_.push_back(m.text);
    });
  }

  void Frame() {
    // Transfers that were told to abort are ended first, ahead of the clock and the tasks of this
    // frame.
    http_.EndAborted();
    time_.BeginFrame(kFrameSeconds);
    scheduler_.RunPhase(Engine::FramePhase::Update, time_);
  }
  // Works with any task type that has IsDone. The default limit is 250 s of game time, well past
  // the 10 s timeouts that the tests pass.
  template <class Task>
  bool FrameUntilDone(Task& task, int maxFrames = 1000) {
    for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Frame();
    return task.IsDone();
  }
  fs::path Cached(const std::string& name) const { return download_.GetDownloadCachePath() / name; }
  // Writes a complete entry; a text without its address file would count as expired.
  void WriteCache(const std::string& name, const std::string& text, const std::string& address) {
    TW::RH::Common::Files::WriteFileAtomically(Cached(name), text);
    TW::RH::Common::Files::WriteFileAtomically(Cached(name + ".address"), address);
  }

  static constexpr double kFrameSeconds = 0.25;
  Tests::TempDir dir_;
  Engine::Log log_;
  std::vector<std::string> errors_;
  Connection connection_;
  Engine::Time time_;
  Engine::Tasks::TaskScheduler scheduler_{time_};
  ScriptedHttpClient http_;
  // Declared last because it is given pointers to the members above, and so it is destroyed before
  // them.
  DownloadUtility download_{DownloadServices{&http_, &scheduler_, &log_, dir_.Path(), &time_}};
};

// Progress is checked every 2 s of game time; eleven checks in a row without a change of more than 0.001
// abort the transfer. `bytes` (of 1000) arrive at `at` seconds.
TEST_F(DownloadUtilityTest, AStalledTransferIsAbortedAtTheEleventhStalledCheck) {
  struct Case {
    const char* name;
    double at;
    int64_t bytes;
    double abortedAt;
  };
  // Checks fall at 2, 4, 6 s and so on, so eleven without progress end at 22 s. One byte of 1000
  // is a step of 0.001, which is not more than the threshold. Two bytes at 9 s are seen by the
  // check at 10 s, and eleven more checks end at 32 s.
  const Case cases[] = {
      {"never moves", -1.0, 0, 22.0},
      {"a step of 0.001 is no progress", 9.0, 1, 22.0},
      {"a step of 0.002 resets the count", 9.0, 2, 32.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    http_.transfers.clear();
    const double start = time_.GameTime();
    // The 600 s timeout lies far beyond the longest case, so the stall rule is what ends the
    // transfer.
    auto task = download_.GetAssetAsync("https://cdn.example.com/defs.json", 600.0);
    ASSERT_EQ(http_.transfers.size(), 1u);
    http_.Progress(0, 0, 1000);
    // Stops one frame short of the expected abort: the task still has to be running at 21.75 s and
    // done at 22 s.
    while (time_.GameTime() - start < c.abortedAt - kFrameSeconds - 1e-6) {
      // The same byte count is repeated on each later frame, so the transfer makes a single step
      // and then stands still.
      if (c.at >= 0 && time_.GameTime() - start >= c.at - 1e-6) http_.Progress(0, c.bytes, 1000);
      Frame();
      ASSERT_FALSE(task.IsDone()) << "at " << time_.GameTime() - start;
    }
    Frame();
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(http_.transfers[0].request->AbortRequested());
    EXPECT_FALSE(task.Result().has_value());
  }
}

TEST_F(DownloadUtilityTest, AnAddressWithBytesAnywhereIsGunzippedAndAPlainBodyThereGivesNothing) {
  const std::string text = R"({"a":"ünïcode"})";
  struct Case {
    const char* url;
    std::string body;
    std::optional<std::string> expected;
  };
  // The marker counts in a query as well as at the end of a path. A plain body at such an address
  // is an error and is not passed through as text. The sample has non-ASCII letters to show that
  // UTF-8 survives the round trip.
  const Case cases[] = {
      {"https://cdn.example.com/1.0/7/defs.json.bytes", Gzip(text), text},
      {"https://cdn.example.com/get?file=defs.bytes", Gzip(text), text},
      {"https://cdn.example.com/1.0/7/defs.json.bytes", text, std::nullopt},
      {"https://cdn.example.com/get?file=defs.bytes", text, std::nullopt},
      {"https://cdn.example.com/1.0/3/defs.json", text, text},
      // Gzip bytes at a plain address are not UTF-8 text.
      {"https://cdn.example.com/1.0/3/defs.json", Gzip(text), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    http_.routes = {{c.url, {c.body, 200}}};
    auto task = download_.GetAssetAsync(c.url, 10.0);
    ASSERT_TRUE(FrameUntilDone(task));
    EXPECT_EQ(task.Result(), c.expected);
  }
}

TEST_F(DownloadUtilityTest, OnlyHttpsOrLoopbackAddressesAreFetched) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // Scheme and host are compared without regard to case, and a loopback host has to match as a
  // whole. "localhost@" is user information in front of another host, and a host that merely
  // begins with a loopback address is a different one. Spaces and line breaks are refused
  // anywhere, since a line break would end the request line.
  const Case cases[] = {
      {"https://cdn.example.com/m.json", true},
      {"HTTPS://CDN.EXAMPLE.COM/m.json", true},
      {"http://127.0.0.1:8080/m.json", true},
      {"http://localhost/m.json", true},
      {"http://[::1]:8080/m.json", true},
      {"http://LocalHost:1/", true},
      {"http://cdn.example.com/m.json", false},
      {"http://localhost@evil.example/m.json", false},
      {"http://127.0.0.1.evil.example/m.json", false},
      {"http://[::1].evil/m.json", false},
      {"ftp://cdn.example.com/m.json", false},
      {"file:///etc/passwd", false},
      {"", false},
      {"https://", false},
      {"https://cdn.example.com/a b", false},
      {"http://127.0.0.1/\r\nHost: x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(DownloadUtility::IsAllowedAddress(c.url), c.allowed);
  }
  // A request that did go out would fail as well, so the empty transfer list is what shows that
  // the address was refused beforehand.
  http_.failUnrouted = true;
  auto refused = download_.GetAssetAsync("http://cdn.example.com/m.json", 10.0);
  ASSERT_TRUE(FrameUntilDone(refused));
  EXPECT_FALSE(refused.Result().has_value());
  EXPECT_TRUE(http_.transfers.empty());
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(DownloadUtilityTest, TextsPastTheSizeLimitFailLikeANetworkError) {
  // Twice the limit of 1000 bytes that the calls below pass.
  const std::string big(2000, 'x');
  struct Case {
    const char* url;
    std::string body;
  };
  const Case cases[] = {
      {"https://cdn.example.com/big.json", big},
      // 2000 bytes inflate from a few dozen: the gunzip stops at the limit.
      {"https://cdn.example.com/big.json.bytes", Gzip(big)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    http_.routes = {{c.url, {c.body, 200}}};
    auto task = download_.GetAssetAsync(c.url, 10.0, 1000);
    ASSERT_TRUE(FrameUntilDone(task));
    EXPECT_FALSE(task.Result().has_value());
    // The limit reaches the client, which stops the transfer itself.
    EXPECT_EQ(http_.transfers.back().request->Def().maxBodyBytes, 1000);
  }
}

TEST_F(DownloadUtilityTest, ATransferThatEndsIsTakenOnTheNextFrameNotAtTheNextProgressCheck) {
  const std::string url = "https://cdn.example.com/defs.json";
  auto task = download_.GetAssetAsync(url, 10.0);
  // The request goes out during the call itself, before any frame has run.
  ASSERT_EQ(http_.transfers.size(), 1u);
  Frame();
  http_.Answer(0, R"({"ok":1})");
  Frame();
  // The answer came after the frame at 0.25 s and is taken at 0.5 s, long before the first
  // progress check at 2 s.
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), R"({"ok":1})");
  EXPECT_LT(time_.GameTime(), 1.0);
}

// A loopback server can answer before the asking call has returned: the text is still taken on the next
// frame, as one that came a moment later, so how fast the machine ran never moves the game's frames.
TEST_F(DownloadUtilityTest, AnAnswerThatCameBeforeTheCallReturnedIsTakenOnTheNextFrameToo) {
  const std::string url = "https://cdn.example.com/defs.json";
  http_.routes[url] = {R"({"ok":1})"};
  auto task = download_.GetAssetAsync(url, 10.0);
  EXPECT_FALSE(task.IsDone());
  Frame();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), R"({"ok":1})");
}

// A download that fails or is refused is not kept; a last good file already there stays as it was, and the
// next call tries again.
TEST_F(DownloadUtilityTest, AFailedOrRefusedDownloadIsNotKeptAndTheNextCallTriesAgain) {
  const std::string url = "https://cdn.example.com/1.0/3/defs.json";
  const std::string older = "https://cdn.example.com/1.0/7/defs.json";
  const auto accept = [](std::string_view text) { return text.starts_with("{"); };
  // Each route fails at a different step: the status, an empty body, the accept function, and a
  // text that accept would pass but whose byte C3 lacks its second half in UTF-8.
  const ScriptedHttpClient::Route routes[] = {{"{}", 500}, {"", 200}, {"<html>", 200}, {"{\"\xC3\"}", 200}};
  for (const bool lastGood : {false, true}) {
    for (const auto& route : routes) {
      SCOPED_TRACE(route.body + (lastGood ? " over a last good file" : ""));
      download_.ClearCache();
      // The older file carries another address, so it cannot answer for this URL and a download
      // has to be tried.
      if (lastGood) WriteCache("defs.json", R"({"older":1})", older);
      http_.routes = {{url, route}};
      auto task = download_.GetCachedAssetAsync("defs.json", url, accept);
      ASSERT_TRUE(FrameUntilDone(task));
      EXPECT_FALSE(task.Result().has_value());
      EXPECT_EQ(TW::RH::Common::Files::ReadFile(Cached("defs.json")),
                lastGood ? std::optional<std::string>(R"({"older":1})") : std::nullopt);
      EXPECT_EQ(download_.ReadLastGoodAsset("defs.json", accept),
                lastGood ? std::optional<std::string>(R"({"older":1})") : std::nullopt);
      // The older text is available as the last good one, but not as the cached text of the URL
      // asked for.
      EXPECT_FALSE(download_.ReadCachedAsset("defs.json", url, accept).has_value());
    }
  }
  // The last round left the older file in place, so this good answer also shows that text and
  // address are replaced together.
  http_.routes = {{url, {R"({"ok":1})", 200}}};
  const int before = http_.Requests(url);
  auto task = download_.GetCachedAssetAsync("defs.json", url, accept);
  ASSERT_TRUE(FrameUntilDone(task));
  EXPECT_EQ(task.Result(), R"({"ok":1})");
  EXPECT_EQ(TW::RH::Common::Files::ReadFile(Cached("defs.json")), R"({"ok":1})");
  EXPECT_EQ(TW::RH::Common::Files::ReadFile(Cached("defs.json.address")), url);
  EXPECT_EQ(http_.Requests(url), before + 1);
}

// What a cached file gives: itself only when it is whole, reads and names the address asked for now;
// otherwise a new download that replaces it. A usable file of another address, or expired, is still the
// last good text; an unusable one is deleted.
TEST_F(DownloadUtilityTest, ACachedFileIsUsedOnlyWhenItIsUsableForTheAddressAskedFor) {
  const std::string url = "https://cdn.example.com/1.0/7/defs.json";
  // The closing brace is required as well, so a file cut off in the middle is rejected.
  const auto accept = [](std::string_view text) { return text.starts_with("{") && text.ends_with("}"); };
  struct Case {
    const char* name;
    std::optional<std::string> text;
    std::optional<std::string> address;
    bool downloads;
    bool lastGood;
  };
  // The "another address" and "expired" rows hold a good text: both cause a download, yet their
  // text is still the last good one until it is replaced.
  const Case cases[] = {
      {"usable", R"({"cached":1})", url, false, true},
      {"empty", "", url, true, false},
      {"cut", R"({"cached":)", url, true, false},
      {"not UTF-8", "{\"\xC3\"}", url, true, false},
      {"another address", R"({"cached":1})", "https://cdn.example.com/1.0/3/defs.json", true, true},
      {"expired", R"({"cached":1})", std::nullopt, true, true},
  };
  http_.routes = {{url, {R"({"fresh":1})", 200}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    http_.transfers.clear();
    download_.ClearCache();
    // The two files are written separately, so a row can have a text without an address.
    if (c.text) TW::RH::Common::Files::WriteFileAtomically(Cached("defs.json"), *c.text);
    if (c.address) TW::RH::Common::Files::WriteFileAtomically(Cached("defs.json.address"), *c.address);
    // Asked before the download, which would overwrite the file in question.
    EXPECT_EQ(download_.ReadLastGoodAsset("defs.json", accept).has_value(), c.lastGood);
    auto task = download_.GetCachedAssetAsync("defs.json", url, accept);
    ASSERT_TRUE(FrameUntilDone(task));
    const std::optional<std::string> text = task.Result();
    EXPECT_EQ(text, c.downloads ? R"({"fresh":1})" : R"({"cached":1})");
    EXPECT_EQ(http_.transfers.size(), c.downloads ? 1u : 0u);
    EXPECT_EQ(TW::RH::Common::Files::ReadFile(Cached("defs.json")), text);
    // Holds for both outcomes: a cached text keeps its address, and a download writes the new one.
    EXPECT_EQ(TW::RH::Common::Files::ReadFile(Cached("defs.json.address")), url);
  }
}

TEST_F(DownloadUtilityTest, AnExpiredCacheIsDownloadedAgainAndKeptUntilTheNewTextHasCome) {
  const std::string url = "https://cdn.example.com/1.0/3/defs.json";
  WriteCache("defs.json", R"({"v":1})", url);
  // Expiring breaks the tie to the address but keeps the text, so the cached read gives nothing
  // while the last good read still works.
  download_.ExpireCache();
  EXPECT_FALSE(download_.ReadCachedAsset("defs.json", url).has_value());
  EXPECT_EQ(download_.ReadLastGoodAsset("defs.json"), R"({"v":1})");
  auto task = download_.GetCachedAssetAsync("defs.json", url);
  ASSERT_EQ(http_.transfers.size(), 1u);
  // A tenth of the new text has arrived, and the old file must not have been touched yet.
  http_.Progress(0, 10, 100);
  Frame();
  EXPECT_EQ(download_.ReadLastGoodAsset("defs.json"), R"({"v":1})")
      << "the file is kept while the new one comes";
  http_.Answer(0, R"({"v":2})");
  ASSERT_TRUE(FrameUntilDone(task));
  EXPECT_EQ(download_.ReadCachedAsset("defs.json", url), R"({"v":2})");
  // Expiring a cache that is not there does nothing.
  download_.ClearCache();
  download_.ExpireCache();
  EXPECT_TRUE(errors_.empty());
}

TEST_F(DownloadUtilityTest, ClearingAMissingCacheDoesNothingAndClearingAFullOneDeletesIt) {
  // Making the utility does not create the folder; this has to hold for the call below to test a
  // missing cache.
  ASSERT_FALSE(fs::exists(download_.GetDownloadCachePath()));
  download_.ClearCache();
  EXPECT_FALSE(fs::exists(download_.GetDownloadCachePath()));
  EXPECT_TRUE(errors_.empty());
  WriteCache("defs.json", "{}", "https://cdn.example.com/defs.json");
  download_.ClearCache();
  EXPECT_FALSE(fs::exists(download_.GetDownloadCachePath()));
  EXPECT_EQ(download_.GetDownloadCachePath(), dir_.Path() / "DownloadedFilesCache");
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::ABTesting
