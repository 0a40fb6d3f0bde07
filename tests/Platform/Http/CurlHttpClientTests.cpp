/*
 * Runs the curl client against a local server and checks what each request reports: success,
 * status, body, error, progress and abort. Transfers finish away from the test's thread; the
 * client hands its work to a queue, and completions run only while the test drains that queue with
 * RunUntil. The server can hold a response back, which lets a test act in the middle of a transfer
 * without relying on timing.
 */
#include "Platform/Http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "LocalHttpServer.h"
#include "TempDir.h"
#include "TestMainQueue.h"
#include "TestPaths.h"

namespace TW::RH::Platform::Http {
namespace {

using Engine::Http::HttpRequest;
using Engine::Http::HttpRequestDef;
using Tests::LocalHttpServer;
using Tests::TestMainQueue;

using TW::RH::Tests::ReadFile;

class CurlHttpClientTest : public ::testing::Test {
 protected:
  // Runs a GET to its end and returns the request; the completion must arrive on this thread.
  std::shared_ptr<HttpRequest> Fetch(Engine::Http::HttpRequestDef def) {
    // The callback captures these locals by reference, so Fetch mustn't return while the
    // completion is still to come; RunUntil below sees to that.
    bool completed = false;
    const auto mainThread = std::this_thread::get_id();
    auto request = client_.Get(std::move(def), [&](const HttpRequest& done) {
      EXPECT_TRUE(done.IsDone());
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      completed = true;
    });
    EXPECT_TRUE(queue_.RunUntil([&] { return completed; }));
    return request;
  }

  Tests::TempDir dir_;
  LocalHttpServer server_;
  TestMainQueue queue_;
  // Declared last so that it is destroyed first: ending its transfers may still post work, and
  // queue_ and server_ must be alive for that.
  CurlHttpClient client_{[this](std::function<void()> work) { queue_.Post(std::move(work)); }};
};

TEST_F(CurlHttpClientTest, AnswersReachTheMainThreadWithStatusAndBody) {
  server_.Serve("/hello.txt", "hello world");
  server_.Serve("/broken", "server trouble", 500);
  struct Case {
    std::string url;
    bool success;
    int64_t status;
    std::string body;
  };
  // A failed answer keeps its status but not its body: /broken sends "server trouble" with 500,
  // yet the body must be empty. A file: address must fail as well, with status 0 since no HTTP
  // answer exists, though the file could be there to read.
  const Case cases[] = {
      {server_.BaseUrl() + "/hello.txt", true, 200, "hello world"},
      {server_.BaseUrl() + "/missing", false, 404, ""},
      {server_.BaseUrl() + "/broken", false, 500, ""},
      {"file:///etc/hostname", false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto request = Fetch(HttpRequestDef::ToMemory(c.url));
    EXPECT_EQ(request->Response().success, c.success);
    EXPECT_EQ(request->Response().status, c.status);
    EXPECT_EQ(request->Response().body, c.body);
    // The error text is empty exactly when the request succeeded, so each failure has to explain
    // itself.
    EXPECT_EQ(request->Response().error.empty(), c.success);
  }
}

TEST_F(CurlHttpClientTest, ClosedPortFailsWithoutStatus) {
  // Taken while the server still runs; afterwards the same port refuses the connection.
  const std::string url = server_.BaseUrl() + "/x";
  server_.Stop();
  const auto request = Fetch(HttpRequestDef::ToMemory(url));
  EXPECT_FALSE(request->Response().success);
  EXPECT_EQ(request->Response().status, 0);
  EXPECT_FALSE(request->Response().error.empty());
}

TEST_F(CurlHttpClientTest, FileTargetHoldsTheBodyOnlyWhenComplete) {
  const std::string body(100000, 'b');
  server_.Serve("/bundle.bin", body);
  const auto good = dir_ / "good";
  EXPECT_TRUE(Fetch(HttpRequestDef::ToFile(server_.BaseUrl() + "/bundle.bin", good))->Response().success);
  EXPECT_EQ(ReadFile(good), body);

  const auto missing = dir_ / "missing";
  const auto failed = Fetch(HttpRequestDef::ToFile(server_.BaseUrl() + "/nothing", missing));
  EXPECT_EQ(failed->Response().status, 404);
  // The body of a 404 must not end up in the target, where it could be taken for the download.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(CurlHttpClientTest, StalledTransferShowsProgressAndAbortsWithoutLeavingAFile) {
  const std::string body(4000, 'x');
  server_.Stall("/slow.bin", body, 1000);
  const auto target = dir_ / "slow.part";
  bool completed = false;
  auto request = client_.Get(HttpRequestDef::ToFile(server_.BaseUrl() + "/slow.bin", target),
                             [&](const HttpRequest&) { completed = true; });
  // Waits for exactly the 1000 bytes sent before the stall, so progress is a fixed 1000 / 4000 =
  // 0.25 and the abort surely lands in mid-transfer.
  ASSERT_TRUE(queue_.RunUntil([&] { return request->BytesReceived() == 1000; }));
  EXPECT_EQ(request->BytesExpected(), 4000);
  EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.25f);
  EXPECT_FALSE(request->IsDone());

  request->Abort();
  // An aborted request still gets its completion, so callers can clean up in one place.
  ASSERT_TRUE(queue_.RunUntil([&] { return completed; }));
  EXPECT_TRUE(request->Response().aborted);
  EXPECT_FALSE(request->Response().success);
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(CurlHttpClientTest, ReleasedStallCompletes) {
  const std::string body(3000, 'y');
  server_.Stall("/held.bin", body, 10);
  bool completed = false;
  auto request = client_.Get(HttpRequestDef::ToMemory(server_.BaseUrl() + "/held.bin"),
                             [&](const HttpRequest&) { completed = true; });
  ASSERT_TRUE(queue_.RunUntil([&] { return server_.StalledConnections() == 1; }));
  server_.ReleaseStalls();
  ASSERT_TRUE(queue_.RunUntil([&] { return completed; }));
  EXPECT_TRUE(request->Response().success);
  EXPECT_EQ(request->Response().body, body);
  // One request shows that the held transfer itself went on and wasn't started again.
  EXPECT_EQ(server_.Requests("/held.bin"), 1);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientEndsRunningTransfers) {
  server_.Stall("/forever", std::string(100, 'z'), 0);
  std::shared_ptr<HttpRequest> request;
  {
    // A client of its own, so that the end of the block destroys it while the transfer is stalled.
    CurlHttpClient client([this](std::function<void()> work) { queue_.Post(std::move(work)); });
    request = client.Get(HttpRequestDef::ToMemory(server_.BaseUrl() + "/forever"), {});
    ASSERT_TRUE(queue_.RunUntil([&] { return server_.StalledConnections() == 1; }));
  }
  // The queue isn't run after the block, so the request must already be marked done and aborted
  // when the destructor returns.
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->Response().aborted);
}

// Played tests hold their frames on what the server holds back, so a connection must stop counting once
// its client is gone.
TEST_F(CurlHttpClientTest, AStalledOrSlowResponseIsHeldBackUntilItsClientHangsUp) {
  server_.Stall("/stalled", std::string(100, 'z'), 10);
  server_.Throttle("/slow", std::string(100000, 's'), 150);
  {
    CurlHttpClient client([this](std::function<void()> work) { queue_.Post(std::move(work)); });
    const auto stalled = client.Get(HttpRequestDef::ToMemory(server_.BaseUrl() + "/stalled"), {});
    const auto slow = client.Get(HttpRequestDef::ToMemory(server_.BaseUrl() + "/slow"), {});
    // Held connections cover both the stalled and the throttled response, hence 2; both must be
    // under way before the client goes.
    ASSERT_TRUE(queue_.RunUntil([&] { return server_.HeldConnections() == 2; }));
  }
  // The server learns of the hang-up a little later than the client is destroyed, so this waits
  // instead of checking the count at once.
  EXPECT_TRUE(server_.AwaitNoneHeld());
  EXPECT_EQ(server_.StalledConnections(), 0);
}

}  // namespace
}  // namespace TW::RH::Platform::Http
