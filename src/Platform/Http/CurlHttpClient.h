// The engine's HTTP service over libcurl: every transfer runs on one worker thread; completions are
// handed to the main thread through the post function the owner gives.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "Engine/Http/IHttpClient.h"

namespace TW::RH::Platform::Http {

class CurlHttpClient final : public Engine::Http::IHttpClient {
 public:
  // Queues a function to run on the main thread. Called from the worker thread.
  using MainThreadPost = std::function<void(std::function<void()>)>;

  explicit CurlHttpClient(MainThreadPost postToMainThread);
  // Aborts every transfer still running and joins the worker.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  [[nodiscard]] std::shared_ptr<Engine::Http::HttpRequest> Get(Engine::Http::HttpRequestDef def,
                                                               Completion onDone) override;

 private:
  struct Pending {
    std::shared_ptr<Engine::Http::HttpRequest> request;
    Completion onDone;
  };
  struct Transfer;

  void Run();
  void Finish(Transfer& transfer, Engine::Http::HttpResponse response);

  MainThreadPost post_;
  void* multi_ = nullptr;
  std::mutex mutex_;
  std::deque<Pending> pending_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace TW::RH::Platform::Http
