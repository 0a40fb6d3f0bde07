/*
 * Decides whether an address may be fetched, and downloads a workbook as a blocking call on top of
 * a client that reports back through posted callbacks. The waiting thread plays the client's main
 * thread: callbacks are queued under a mutex, and a loop takes them out one by one and runs them
 * until the request's completion has run. Only then is the response read, and a failed transfer
 * becomes an exception.
 */
#include "SpreadsheetLoader.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>

#include "Platform/Http/CurlHttpClient.h"

namespace TW::RH::Apps::Sheets {

namespace {

// The longest workbook a download may bring: the reader's limit for one sheet's part.
constexpr int64_t kMaxWorkbookBytes = 64ll * 1024 * 1024;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

std::string WhyNotSheetUrl(const std::string& url) {
  if (StartsWith(url, "https://") && url.size() > 8) return {};
  for (const char* loopback : {"http://127.0.0.1:", "http://127.0.0.1/",
                               "http://localhost:", "http://localhost/", "http://[::1]:", "http://[::1]/"}) {
    if (StartsWith(url, loopback)) return {};
  }
  return "must be an https:// address, or http:// to 127.0.0.1, localhost or [::1]";
}

// The address is fetched as given: the rule of WhyNotSheetUrl is applied by the --url option's
// check, before this call.
std::string LoadSpreadsheet(const std::string& url) {
  // The client hands its completion to "the main thread": here, the waiting caller.
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<std::function<void()>> posted;
  // The client is declared after the mutex, the condition and the queue because its callback uses
  // them: locals are destroyed in reverse order, so the client goes first.
  Platform::Http::CurlHttpClient client([&](std::function<void()> work) {
    {
      std::lock_guard lock(mutex);
      posted.push_back(std::move(work));
    }
    ready.notify_one();
  });
  auto def = Engine::Http::HttpRequestDef::ToMemory(url, 120.0);
  // The limit comes to 64 * 1024 * 1024 = 67,108,864 bytes.
  def.maxBodyBytes = kMaxWorkbookBytes;
  // A plain bool is enough as long as the completion runs from the queue, since work() below is
  // then called on this same thread.
  bool done = false;
  const auto request = client.Get(std::move(def), [&](const Engine::Http::HttpRequest&) { done = true; });
  while (!done) {
    std::function<void()> work;
    {
      std::unique_lock lock(mutex);
      // The predicate covers both work posted before the wait began and spurious wake-ups.
      ready.wait(lock, [&] { return !posted.empty(); });
      work = std::move(posted.front());
      posted.pop_front();
    }
    // Run with the mutex released: work that posts more work would otherwise block on a lock its
    // own thread holds.
    work();
  }
  const auto& response = request->Response();
  if (!response.success) throw std::runtime_error(url + ": " + response.error);
  return response.body;
}

}  // namespace TW::RH::Apps::Sheets
