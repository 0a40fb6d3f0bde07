// A real network client (curl) for played tests against the local server, whose transfers end between two
// frames: before a frame the test waits until every transfer begun so far has its completion handed to the
// loop, or is one the server holds back on purpose (a stall, a slow link). So what the game sees of the
// network is the server's doing, never how fast a loaded machine moves the bytes.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

#include "Engine/Http/IHttpClient.h"
#include "Platform/Http/CurlHttpClient.h"

namespace TW::RH::Tests {

class SettledHttpClient final : public Engine::Http::IHttpClient {
 public:
  explicit SettledHttpClient(std::function<void(std::function<void()>)> post)
      : inner_([this, post = std::move(post)](std::function<void()> done) {
          post(std::move(done));
          ++handed_;
        }) {}

  // Every transfer gets a completion, so that each one counts as settled once it has been handed over.
  std::shared_ptr<Engine::Http::HttpRequest> Get(Engine::Http::HttpRequestDef def,
                                                 Completion onDone) override {
    ++begun_;
    if (!onDone) onDone = [](const Engine::Http::HttpRequest&) {};
    return inner_.Get(std::move(def), std::move(onDone));
  }
  // Waits until no more transfers are unsettled than `held()` (those the server holds back; none by
  // default). Throws when that takes more than ten seconds of real time.
  void Settle(const std::function<int64_t()>& held = [] { return int64_t{0}; }) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (begun_ - handed_.load() > held()) {
      if (std::chrono::steady_clock::now() > deadline)
        throw std::runtime_error("a transfer from the local server never ended");
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }

 private:
  std::atomic<int64_t> handed_{0};
  int64_t begun_ = 0;
  Platform::Http::CurlHttpClient inner_;
};

}  // namespace TW::RH::Tests
