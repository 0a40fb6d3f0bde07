// Cancellation on the main thread: a source that cancels once, the tokens that observe it, and
// registrations that run a callback on cancellation until they are dropped. An object that owns
// work (a scene object, a pool, a save pass) keeps a source and cancels it when it goes away.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace TW::RH::Engine::Tasks {

namespace Detail {
struct CancellationState {
  bool cancelled = false;
  uint64_t nextId = 1;
  std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
};
}  // namespace Detail

// Unregisters its callback when destroyed. Move-only.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, uint64_t id)
      : state_(std::move(state)), id_(id) {}
  CancellationRegistration(CancellationRegistration&& other) noexcept
      : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
      Reset();
      state_ = std::move(other.state_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Reset(); }

  void Reset();

 private:
  std::weak_ptr<Detail::CancellationState> state_;
  uint64_t id_ = 0;
};

// A view of a source. A default token never cancels.
class CancellationToken {
 public:
  CancellationToken() = default;

  [[nodiscard]] bool IsCancellationRequested() const { return state_ && state_->cancelled; }
  [[nodiscard]] bool CanBeCancelled() const { return state_ != nullptr; }

  // Runs `callback` once when the source cancels, or at once when it already has. Dropping the
  // registration before that unregisters it.
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : state_(std::move(state)) {}

  std::shared_ptr<Detail::CancellationState> state_;
};

class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<Detail::CancellationState>()) {}
  CancellationSource(CancellationSource&&) noexcept = default;
  CancellationSource& operator=(CancellationSource&&) noexcept = default;
  CancellationSource(const CancellationSource&) = delete;
  CancellationSource& operator=(const CancellationSource&) = delete;

  // A source that also cancels when any of `tokens` does.
  [[nodiscard]] static CancellationSource LinkedTo(std::initializer_list<CancellationToken> tokens);

  [[nodiscard]] CancellationToken Token() const { return CancellationToken(state_); }
  [[nodiscard]] bool IsCancellationRequested() const { return state_->cancelled; }

  // Runs the registered callbacks once, in registration order, on this thread: tasks waiting on
  // the token resume (with TaskCanceled) before Cancel returns. Later calls do nothing.
  void Cancel();

 private:
  std::shared_ptr<Detail::CancellationState> state_;
  std::vector<CancellationRegistration> links_;
};

}  // namespace TW::RH::Engine::Tasks
