// One HTTP GET as the main thread sees it: the request's settings, its live progress and, once done,
// its response. The back-end's worker thread writes it; the main thread reads it.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace TW::RH::Engine::Http {

struct HttpRequestDef {
  std::string url;
  // The whole transfer must end within this many seconds; 0 means no limit.
  double timeoutSeconds = 30.0;
  // When set, the body goes straight into this file instead of memory. A transfer that fails or is
  // aborted removes the file, so the path never holds a partial body.
  std::optional<std::filesystem::path> targetFile;
  // A body longer than this many bytes ends the transfer as a failure; 0 means no limit.
  int64_t maxBodyBytes = 0;

  [[nodiscard]] static HttpRequestDef ToMemory(std::string url, double timeoutSeconds = 30.0) {
    HttpRequestDef def;
    def.url = std::move(url);
    def.timeoutSeconds = timeoutSeconds;
    return def;
  }
  [[nodiscard]] static HttpRequestDef ToFile(std::string url, std::filesystem::path file,
                                             double timeoutSeconds = 30.0) {
    HttpRequestDef def = ToMemory(std::move(url), timeoutSeconds);
    def.targetFile = std::move(file);
    return def;
  }
};

struct HttpResponse {
  // True only for a complete transfer with a 2xx status.
  bool success = false;
  // The HTTP status, or 0 when no answer came (connection refused, time-out, abort).
  int64_t status = 0;
  bool aborted = false;
  // Empty on success; otherwise why the transfer failed, for logs.
  std::string error;
  // The body, when it was not written to a file.
  std::string body;

  [[nodiscard]] static HttpResponse Failure(std::string error, int64_t status = 0, bool aborted = false) {
    HttpResponse response;
    response.status = status;
    response.aborted = aborted;
    response.error = std::move(error);
    return response;
  }
};

class HttpRequest {
 public:
  explicit HttpRequest(HttpRequestDef def) : def_(std::move(def)) {}
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  [[nodiscard]] const HttpRequestDef& Def() const { return def_; }

  [[nodiscard]] bool IsDone() const { return done_.load(std::memory_order_acquire); }
  // Bytes of the body received so far.
  [[nodiscard]] int64_t BytesReceived() const { return received_.load(std::memory_order_relaxed); }
  // The body's announced length, or -1 while it is unknown.
  [[nodiscard]] int64_t BytesExpected() const { return expected_.load(std::memory_order_relaxed); }
  // 0 to 1; 0 while the length is unknown, 1 once done.
  [[nodiscard]] float DownloadProgress() const {
    if (IsDone()) return 1.0f;
    const int64_t expected = BytesExpected();
    if (expected <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(BytesReceived()) / static_cast<double>(expected));
  }
  // The response; meaningful only once IsDone() is true.
  [[nodiscard]] const HttpResponse& Response() const { return response_; }

  // Asks the back-end to stop the transfer; it then completes with `aborted` set. Safe from any thread.
  void Abort() {
    abortRequested_.store(true, std::memory_order_release);
    // Woken under the lock: the back-end clears the hook before it completes, so it is never called late.
    std::lock_guard lock(wakeMutex_);
    if (wake_) wake_();
  }
  [[nodiscard]] bool AbortRequested() const { return abortRequested_.load(std::memory_order_acquire); }

  // Back-end side. Only the back-end's worker thread calls these.
  void SetWake(std::function<void()> wake) {
    std::lock_guard lock(wakeMutex_);
    wake_ = std::move(wake);
  }
  void ReportProgress(int64_t received, int64_t expected) {
    received_.store(received, std::memory_order_relaxed);
    expected_.store(expected, std::memory_order_relaxed);
  }
  // Publishes the response; nothing may touch the request from the worker afterwards.
  void Complete(HttpResponse response) {
    response_ = std::move(response);
    SetWake({});
    done_.store(true, std::memory_order_release);
  }

 private:
  const HttpRequestDef def_;
  HttpResponse response_;
  std::atomic<bool> done_{false};
  std::atomic<bool> abortRequested_{false};
  std::atomic<int64_t> received_{0};
  std::atomic<int64_t> expected_{-1};
  std::mutex wakeMutex_;
  std::function<void()> wake_;
};

}  // namespace TW::RH::Engine::Http
