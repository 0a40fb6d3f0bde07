/*
 * Runs AssetsBundlesLoader against a test bed that supplies the server, HTTP client, scheduler,
 * log and cache folder. Each test packs and serves a bundle, starts an operation and drives the
 * bed until the operation ends or reaches the state to be examined. The record handed to the
 * loader is shared state: the loader writes progress and the loaded bundle into it while the test
 * reads them. Results are judged from outside, by the operation's outcome, the server's request
 * count and the files left in the cache.
 */
#include <gtest/gtest.h>

#include "ResourceSystem/BundleTestBed.h"
#include "ResourceSystem/Bundles/AssetsBundlesLoader.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {
namespace {

namespace fs = std::filesystem;
using Configuration::BundleInfo;

class BundleDownloadTest : public ::testing::Test {
 protected:
  // Allows three attempts, with pauses of 2.0 s and then 2.0 * 2.0 = 4.0 s between them. The tests
  // below have these numbers built in, as 3 requests for a retried status and as clock steps of
  // 1.9 + 0.1 and 3.9 + 0.1 seconds, so a change here must be carried over to them.
  static DownloadPolicy Policy() {
    DownloadPolicy policy;
    policy.maxAttempts = 3;
    policy.firstRetryPauseSeconds = 2.0;
    policy.retryPauseFactor = 2.0;
    return policy;
  }

  // Builds a new record on each call, so no progress or loaded bundle carries over from another
  // one. A test that wants to read those keeps the pointer.
  std::shared_ptr<BundleAssetInfo> Record(const BundleInfo& info) {
    return std::make_shared<BundleAssetInfo>(info.BundleName, info);
  }
  template <class T>
  bool Finish(const Operation<T>& operation) {
    // Callers assert the result, so a test stops there instead of reading an operation that has
    // not ended.
    return bed_.RunUntil([&] { return operation.IsDone(); });
  }
  template <class T>
  static std::string ErrorText(const Operation<T>& operation) {
    try {
      (void)operation.Get();
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }

  // Declaration order matters: loader_ is initialised from bed_ and policy_, and is destroyed
  // before the HTTP client, scheduler and log that it was given.
  Tests::BundleTestBed bed_;
  DownloadPolicy policy_ = Policy();
  std::unique_ptr<AssetsBundlesLoader> loader_ =
      std::make_unique<AssetsBundlesLoader>(bed_.Config(), &bed_.http, bed_.scheduler, bed_.log, policy_);
};

TEST_F(BundleDownloadTest, FreshDownloadReportsProgressThenLoads) {
  const BundleInfo info = bed_.PackAndServe("chapter_2", 3);
  const auto whole = ReadWholeFile(bed_.dataDir / "packed" / BundleServerFileName("chapter_2", 3));
  // Integer division rounds an odd size down: 1001 bytes would give 500 and a progress of 0.4995,
  // which the tolerance of 0.01 below absorbs.
  const int64_t half = info.Size / 2;
  // Holding the response at exactly half gives the test a steady point at which to read the
  // progress. It has to be set up before the download starts.
  bed_.server.Stall(Tests::BundleTestBed::BundlePath("chapter_2", 3), *whole, half);
  const auto record = Record(info);

  const auto loaded = loader_->DownloadAndLoadAssetBundle(record, {});
  // The progress object exists as soon as the call returns, before the bed has run, so a caller
  // can show it at once.
  ASSERT_TRUE(record->DownloadingBundleInfo);
  EXPECT_TRUE(record->DownloadingBundleInfo->InLoading);
  EXPECT_EQ(record->DownloadingBundleInfo->BytesToLoad, info.Size);
  ASSERT_TRUE(bed_.RunUntil([&] { return record->DownloadingBundleInfo->LoadedBytes == half; }));
  EXPECT_NEAR(record->DownloadingBundleInfo->Progress, 0.5f, 0.01f);
  EXPECT_NEAR(record->DownloadingBundleInfo->GetNormalizedProgress(), 0.5f, 0.01f);
  EXPECT_EQ(record->DownloadingBundleInfo->GetStatusText(),
            std::to_string(half) + "b/" + std::to_string(info.Size) + "b");
  // While the transfer is incomplete, nothing may stand under the bundle's final cache name, where
  // a later load would look for it.
  EXPECT_FALSE(fs::exists(bed_.CacheFile("chapter_2", 3)));

  bed_.server.ReleaseStalls();
  ASSERT_TRUE(Finish(loaded));
  ASSERT_TRUE(loaded.Get());
  EXPECT_EQ(record->Bundle, loaded.Get());
  EXPECT_EQ(loaded.Get()->Name(), "chapter_2");
  EXPECT_FALSE(record->DownloadingBundleInfo->InLoading);
  EXPECT_FLOAT_EQ(record->DownloadingBundleInfo->Progress, 1.0f);
  // Listing the whole folder, not just the one name, also shows that no partial file stays behind.
  EXPECT_EQ(bed_.FilesInBundleCache(), std::vector<std::string>{"chapter_2_3"});
  EXPECT_EQ(bed_.server.Requests(Tests::BundleTestBed::BundlePath("chapter_2", 3)), 1);
}

TEST_F(BundleDownloadTest, ValidCachedBundleLoadsWithoutARequest) {
  const BundleInfo info = bed_.PackAndServe("chapter_1", 2);
  // The bundle is served as well as cached, so a needless download would succeed unnoticed; only
  // the request count of 0 below shows that the cache was used.
  bed_.PutInCache("chapter_1", 2);
  const auto record = Record(info);
  const auto loaded = loader_->DownloadAndLoadAssetBundle(record, {});
  ASSERT_TRUE(Finish(loaded));
  ASSERT_TRUE(loaded.Get());
  EXPECT_FALSE(record->DownloadingBundleInfo->InLoading);
  EXPECT_FLOAT_EQ(record->DownloadingBundleInfo->Progress, 1.0f);
  EXPECT_EQ(bed_.server.Requests(Tests::BundleTestBed::BundlePath("chapter_1", 2)), 0);
}

TEST_F(BundleDownloadTest, CorruptCachedFileIsReplacedByAFreshDownload) {
  const BundleInfo info = bed_.PackAndServe("chapter_1", 2);
  bed_.PutInCache("chapter_1", 2);
  std::string bytes = *ReadWholeFile(bed_.CacheFile("chapter_1", 2));
  // Changes one byte and keeps the file's length, so comparing sizes cannot find the damage; only
  // the checksum can.
  bytes[bytes.size() / 2] ^= 0x5a;
  Common::Files::WriteFileAtomically(bed_.CacheFile("chapter_1", 2), bytes);

  const auto record = Record(info);
  const auto loaded = loader_->DownloadAndLoadAssetBundle(record, {});
  ASSERT_TRUE(Finish(loaded));
  ASSERT_TRUE(loaded.Get());
  EXPECT_EQ(bed_.server.Requests(Tests::BundleTestBed::BundlePath("chapter_1", 2)), 1);
  // Checks the file on disk, since a good bundle in memory would not prove that the damaged file
  // was replaced.
  EXPECT_EQ(FileCrc32(bed_.CacheFile("chapter_1", 2)), info.Crc);
  EXPECT_TRUE(bed_.Logged(Engine::LogType::Error, "CRC mismatch"));
}

TEST_F(BundleDownloadTest, FailuresEndAfterBoundedAttemptsAndReachTheCaller) {
  struct Case {
    const char* why;
    int status;
    int expectedRequests;
  };
  // A 404 or 403 ends the download after its first request, while a 503 uses up all three attempts
  // of Policy().
  const Case cases[] = {
      {"not found is final", 404, 1}, {"forbidden is final", 403, 1}, {"server error retries", 503, 3}};
  // Each case gets its own version and so its own server path, which lets its request count start
  // from 0.
  int32_t version = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    BundleInfo info = bed_.PackAndServe("armory", version);
    const std::string path = Tests::BundleTestBed::BundlePath("armory", version);
    // Replaces the good response that PackAndServe has just put on this path with an empty body
    // and the case's status.
    bed_.server.Serve(path, "", c.status);
    const auto record = Record(info);
    const auto download = loader_->DownloadBundleFile(record, {});
    ASSERT_TRUE(Finish(download));
    EXPECT_EQ(bed_.server.Requests(path), c.expectedRequests);
    // Asserted before the try block, because the catch alone would pass without checking anything
    // if Get() did not throw.
    ASSERT_TRUE(download.Failed());
    try {
      (void)download.Get();
    } catch (const BundleDownloadError& error) {
      EXPECT_EQ(error.Status(), c.status);
    }
    EXPECT_FALSE(record->DownloadingBundleInfo->InLoading);
    EXPECT_TRUE(bed_.FilesInBundleCache().empty());
    // Each failed attempt: the error, one space, the address, two spaces, what wrote the file.
    EXPECT_TRUE(
        bed_.Logged(Engine::LogType::Log, " " + bed_.server.BaseUrl() + path + "  DownloadHandlerFile"));
    ++version;
  }
}

TEST_F(BundleDownloadTest, RetriesWaitTheirGrowingPausesOnTheSchedulerClock) {
  const BundleInfo info = bed_.PackAndServe("armory", 1);
  const std::string path = Tests::BundleTestBed::BundlePath("armory", 1);
  bed_.server.Serve(path, "", 500);
  const auto download = loader_->DownloadBundleFile(Record(info), {});

  // Without frames the clock stands still, so no retry can start however long the answer takes.
  ASSERT_TRUE(bed_.queue.RunUntil([&] { return bed_.server.Requests(path) == 1 && !bed_.messages.empty(); }));
  // The first pause is 2.0 s: after 1.9 s there must be no new request, and the next 0.1 s
  // completes the pause. The message awaited above shows that the loader has handled the answer;
  // with the request count alone, the clock could move before the pause began.
  bed_.Advance(1.9);
  EXPECT_EQ(bed_.server.Requests(path), 1);
  bed_.Advance(0.1);
  ASSERT_TRUE(
      bed_.queue.RunUntil([&] { return bed_.server.Requests(path) == 2 && bed_.messages.size() == 2; }));
  // The second pause is twice the first, 4.0 s, and is tested the same way from both sides.
  bed_.Advance(3.9);
  EXPECT_EQ(bed_.server.Requests(path), 2);
  bed_.Advance(0.1);
  // The third failure uses up the attempts, so the operation ends without the clock moving again.
  ASSERT_TRUE(bed_.queue.RunUntil([&] { return download.IsDone(); }));
  EXPECT_EQ(bed_.server.Requests(path), 3);
  EXPECT_TRUE(download.Failed());
}

TEST_F(BundleDownloadTest, CancelledDownloadAbortsTheTransferAndLeavesNoFile) {
  const BundleInfo info = bed_.PackAndServe("chapter_2", 3);
  const std::string path = Tests::BundleTestBed::BundlePath("chapter_2", 3);
  bed_.server.Stall(path, *ReadWholeFile(bed_.dataDir / "packed" / BundleServerFileName("chapter_2", 3)),
                    100);
  const auto record = Record(info);
  Engine::Tasks::CancellationSource source;
  const auto loaded = loader_->DownloadAndLoadAssetBundle(record, source.Token());
  // Waits until the 100 bytes have arrived, so the cancel hits a transfer under way and not one
  // that has yet to begin.
  ASSERT_TRUE(bed_.RunUntil([&] { return record->DownloadingBundleInfo->LoadedBytes == 100; }));

  source.Cancel();
  ASSERT_TRUE(Finish(loaded));
  EXPECT_TRUE(loaded.WasCanceled());
  EXPECT_FALSE(record->DownloadingBundleInfo->InLoading);
  EXPECT_FALSE(record->Bundle);
  EXPECT_TRUE(bed_.FilesInBundleCache().empty());

  // A later download of the bundle starts afresh and completes.
  (void)bed_.PackAndServe("chapter_2", 3);
  // The same record is used again, so nothing left in it by the cancelled download may block a new
  // one. The full response is back on the path in place of the stalled one.
  const auto again = loader_->DownloadAndLoadAssetBundle(record, {});
  ASSERT_TRUE(Finish(again));
  EXPECT_TRUE(again.Get());
  // One request from the cancelled download and one from the complete one.
  EXPECT_EQ(bed_.server.Requests(path), 2);
}

TEST_F(BundleDownloadTest, BundleThatKeepsFailingItsChecksumIsReportedAsFailed) {
  BundleInfo info = bed_.PackAndServe("armory", 1);
  // The served bytes stay good but the expected checksum is off by one bit, so every fresh
  // download fails the check again.
  info.Crc ^= 1u;
  const auto loaded = loader_->DownloadAndLoadAssetBundle(Record(info), {});
  ASSERT_TRUE(Finish(loaded));
  ASSERT_TRUE(loaded.Failed());
  EXPECT_THROW((void)loaded.Get(), BundleLoadError);
  // Each load cycle costs one request. The transfers themselves succeed, so the limit here is
  // maxLoadCycles and not maxAttempts.
  EXPECT_EQ(bed_.server.Requests(Tests::BundleTestBed::BundlePath("armory", 1)), policy_.maxLoadCycles);
  EXPECT_TRUE(bed_.FilesInBundleCache().empty());
}

TEST_F(BundleDownloadTest, WithoutAUsableServerDownloadsFailAtOnce) {
  const BundleInfo info = bed_.PackAndServe("armory", 1);
  // One server address is empty and the other is plain http to a host that is not loopback;
  // neither counts as a content server.
  for (const std::string server : {"", "http://cdn.example.com"}) {
    SCOPED_TRACE(server);
    AssetsBundlesLoader offline(bed_.ConfigWithServer(server), &bed_.http, bed_.scheduler, bed_.log, policy_);
    const auto record = Record(info);
    const auto download = offline.DownloadBundleFileIfNotValid(record, {});
    // Checked without running the bed: the failure must already be there when the call returns,
    // with no attempt or pause before it.
    ASSERT_TRUE(download.IsDone());
    EXPECT_THROW((void)download.Get(), BundleDownloadError);
    EXPECT_FALSE(record->DownloadingBundleInfo->InLoading);
  }
  EXPECT_EQ(bed_.server.Requests(Tests::BundleTestBed::BundlePath("armory", 1)), 0);
}

}  // namespace
}  // namespace TW::RH::Packages::ResourceSystem::Bundles
