// Cancellation of the content system's asynchronous steps: a source the caller keeps and the tokens it
// hands to the steps, which register what to stop. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace TW::RH::Packages::ResourceSystem {

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;

  [[nodiscard]] bool IsCancellationRequested() const { return state_ && state_->canceled; }

  // Runs `onCancel` when the source is cancelled (at once when it already is). The returned id removes it.
  uint64_t Register(std::function<void()> onCancel) const {
    if (!state_) return 0;
    if (state_->canceled) {
      onCancel();
      return 0;
    }
    const uint64_t id = ++state_->nextId;
    state_->callbacks.emplace(id, std::move(onCancel));
    return id;
  }
  void Unregister(uint64_t id) const {
    if (state_) state_->callbacks.erase(id);
  }

 private:
  friend class CancellationSource;
  struct State {
    bool canceled = false;
    uint64_t nextId = 0;
    std::map<uint64_t, std::function<void()>> callbacks;
  };
  explicit CancellationToken(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

class CancellationSource {
 public:
  [[nodiscard]] CancellationToken Token() const { return CancellationToken(state_); }
  [[nodiscard]] bool IsCancellationRequested() const { return state_->canceled; }
  void Cancel() {
    if (state_->canceled) return;
    state_->canceled = true;
    auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto& [id, callback] : callbacks) callback();
  }

 private:
  std::shared_ptr<CancellationToken::State> state_ = std::make_shared<CancellationToken::State>();
};

}  // namespace TW::RH::Packages::ResourceSystem
