/*
 * Runs HTTP downloads on a single worker thread around one curl multi handle. Get queues a request
 * under the mutex and wakes the worker, whose loop in Run takes the queue, starts the transfers,
 * drops aborted ones, lets curl move data and then sleeps until something happens. Every transfer
 * ends in Finish, which settles the target file or body, completes the request on the worker and
 * posts the callback. The mutex guards only the queue and the stop flag; the running transfers are
 * local to Run.
 */
#include "Platform/Http/CurlHttpClient.h"

#include <curl/curl.h>

#include <cstdio>
#include <system_error>
#include <vector>

namespace TW::RH::Platform::Http {

using Engine::Http::HttpRequest;
using Engine::Http::HttpRequestDef;
using Engine::Http::HttpResponse;

namespace {

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlGlobal() { curl_global_cleanup(); }
};

void EnsureCurlGlobal() {
  // curl_global_init is not thread-safe; a function-local static runs it exactly once.
  static CurlGlobal global;
}

CURLM* AsMulti(void* multi) {
  return static_cast<CURLM*>(multi);
}

}  // namespace

// State of one download. Curl keeps raw pointers to it for its callbacks, so Run holds it by
// unique_ptr: its address stays the same while the vector of active transfers grows or shrinks.
struct CurlHttpClient::Transfer {
  std::shared_ptr<HttpRequest> request;
  Completion onDone;
  CURL* easy = nullptr;
  std::FILE* file = nullptr;
  std::string body;
  bool writeFailed = false;
  bool tooLarge = false;
  int64_t written = 0;

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (file) std::fclose(file);
  }

  // Curl's body callback. Returning fewer bytes than were offered makes curl fail the transfer,
  // and the flags tell Run why. The limit counts bytes over all calls: with a limit of 1000,
  // chunks of 600 and 600 bring the count to 1200, so the second is refused whole. A limit of 0 or
  // less means none.
  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    const int64_t limit = transfer.request->Def().maxBodyBytes;
    transfer.written += static_cast<int64_t>(bytes);
    if (limit > 0 && transfer.written > limit) {
      transfer.tooLarge = true;
      return 0;
    }
    if (transfer.file) {
      if (std::fwrite(data, 1, bytes, transfer.file) != bytes) {
        transfer.writeFailed = true;
        return 0;
      }
      return bytes;
    }
    transfer.body.append(data, bytes);
    return bytes;
  }

  // Curl passes a total of 0 while the size is unknown, which is reported as -1. A nonzero return
  // ends the transfer with CURLE_ABORTED_BY_CALLBACK.
  static int Progress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.request->ReportProgress(now, total > 0 ? total : -1);
    return transfer.request->AbortRequested() ? 1 : 0;
  }
};

CurlHttpClient::CurlHttpClient(MainThreadPost postToMainThread) : post_(std::move(postToMainThread)) {
  EnsureCurlGlobal();
  multi_ = curl_multi_init();
  // The worker uses multi_ at once, so it starts last.
  worker_ = std::thread([this] { Run(); });
}

CurlHttpClient::~CurlHttpClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // The wakeup also counts if the worker is not polling yet: its next poll then returns at once.
  // The multi handle may be freed only after the join, as Run uses it to the end.
  curl_multi_wakeup(AsMulti(multi_));
  worker_.join();
  curl_multi_cleanup(AsMulti(multi_));
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(HttpRequestDef def, Completion onDone) {
  auto request = std::make_shared<HttpRequest>(std::move(def));
  {
    std::lock_guard lock(mutex_);
    pending_.push_back({request, std::move(onDone)});
  }
  curl_multi_wakeup(AsMulti(multi_));
  return request;
}

// Closes the file before completing the request, so whoever sees the completion finds all data
// flushed. A failing fclose can be the first sign of a lost write and turns success into failure.
// A failed download leaves no partial target file, and a body in memory is handed over only on
// success.
void CurlHttpClient::Finish(Transfer& transfer, HttpResponse response) {
  if (transfer.file) {
    const bool closed = std::fclose(transfer.file) == 0;
    transfer.file = nullptr;
    if (response.success && !closed) {
      response.success = false;
      response.error = "could not write " + transfer.request->Def().targetFile->string();
    }
    if (!response.success) {
      std::error_code ignored;
      std::filesystem::remove(*transfer.request->Def().targetFile, ignored);
    }
  } else if (response.success) {
    response.body = std::move(transfer.body);
  }
  auto request = transfer.request;
  request->Complete(std::move(response));
  if (transfer.onDone) {
    // The lambda holds its own reference to the request, because the transfer may be gone by the
    // time the callback runs.
    post_([request, onDone = std::move(transfer.onDone)] { onDone(*request); });
  }
}

void CurlHttpClient::Run() {
  CURLM* multi = AsMulti(multi_);
  std::vector<std::unique_ptr<Transfer>> active;

  auto start = [&](Pending pending) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(pending.request);
    transfer->onDone = std::move(pending.onDone);
    const HttpRequestDef& def = transfer->request->Def();
    if (def.targetFile) {
      transfer->file = std::fopen(def.targetFile->c_str(), "wb");
      // No file is open here, so Finish only reports the failure and removes nothing.
      if (!transfer->file) {
        Finish(*transfer, HttpResponse::Failure("could not open " + def.targetFile->string()));
        return;
      }
    }
    transfer->request->SetWake([multi] { curl_multi_wakeup(multi); });
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, def.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(def.timeoutSeconds * 1000.0));
    // This refuses a body whose announced size is too large before it is downloaded; Write catches
    // those that announce no size.
    if (def.maxBodyBytes > 0) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{def.maxBodyBytes});
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Curl calls the progress callback only when NOPROGRESS is off, and it is on by default.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(multi, easy);
    active.push_back(std::move(transfer));
  };

  // The easy handle must leave the multi handle before the erase destroys the transfer, which
  // cleans that handle up. The pointer is dead after this call.
  auto finishActive = [&](Transfer* done, HttpResponse response) {
    curl_multi_remove_handle(multi, done->easy);
    Finish(*done, std::move(response));
    std::erase_if(active, [done](const auto& t) { return t.get() == done; });
  };

  for (;;) {
    std::deque<Pending> arrived;
    bool stopping = false;
    {
      std::lock_guard lock(mutex_);
      // Swapping the queue out keeps the lock short: starting and finishing transfers, and the
      // post function, run without it.
      arrived.swap(pending_);
      stopping = stopping_;
    }
    if (stopping) {
      for (auto& pending : arrived) {
        // A request that was never started has no file or curl handle, so Finish leaves an
        // existing target file untouched.
        Transfer never;
        never.request = std::move(pending.request);
        never.onDone = std::move(pending.onDone);
        Finish(never, HttpResponse::Failure("client stopped", 0, true));
      }
      while (!active.empty())
        finishActive(active.back().get(), HttpResponse::Failure("client stopped", 0, true));
      return;
    }
    for (auto& pending : arrived) start(std::move(pending));

    // Aborts asked for while a transfer waits on a silent server: curl would not call back soon.
    std::vector<Transfer*> aborted;
    // The transfers are collected first, since finishActive erases from the vector being walked
    // here.
    for (const auto& transfer : active) {
      if (transfer->request->AbortRequested()) aborted.push_back(transfer.get());
    }
    for (Transfer* transfer : aborted) finishActive(transfer, HttpResponse::Failure("aborted", 0, true));

    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* privateData = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
      auto* transfer = static_cast<Transfer*>(privateData);
      long status = 0;
      curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
      // The message is no longer valid once finishActive removes the handle, so its result is
      // copied before that.
      const CURLcode code = message->data.result;
      HttpResponse response;
      // Redirects are not followed, so a 302 arrives as CURLE_OK and fails with "HTTP status 302".
      // A 404 is turned into a curl error by FAILONERROR and takes the last branch, still carrying
      // its status.
      if (code == CURLE_OK && status >= 200 && status < 300) {
        response.status = status;
        response.success = true;
      } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        response = HttpResponse::Failure("aborted", status, true);
      } else if (code == CURLE_OK) {
        response = HttpResponse::Failure("HTTP status " + std::to_string(status), status);
      } else {
        response = HttpResponse::Failure(transfer->tooLarge      ? "the body is larger than allowed"
                                         : transfer->writeFailed ? "could not write the target file"
                                                                 : curl_easy_strerror(code),
                                         status);
      }
      finishActive(transfer, std::move(response));
    }
    // Sleeps until there is socket activity, a curl timeout or a wakeup, but at most 1000 ms.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
}

}  // namespace TW::RH::Platform::Http
