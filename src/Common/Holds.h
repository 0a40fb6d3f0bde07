// A switch that several owners hold on at once (the game's pause, the interface's input lock): it is on
// while any hold lives. A hold ends when released, destroyed or moved over, so an owner that is destroyed
// mid-way never leaves the switch on. Holds may outlive their set; they then do nothing. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace TW::RH::Common {

namespace HoldDetail {
struct State {
  int32_t count = 0;
  std::function<void(bool held)> onChange;
};
}  // namespace HoldDetail

class Hold {
 public:
  Hold() = default;
  Hold(Hold&& other) noexcept : state_(std::move(other.state_)) {}
  Hold& operator=(Hold&& other) noexcept {
    if (this != &other) {
      Release();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  ~Hold() { Release(); }

  // Ends this hold; the set's change callback runs. Releasing twice does nothing.
  void Release() noexcept;
  // True until released (and while the set lives).
  [[nodiscard]] bool IsHeld() const { return !state_.expired(); }

 private:
  friend class HoldSet;
  explicit Hold(std::weak_ptr<HoldDetail::State> state) : state_(std::move(state)) {}

  std::weak_ptr<HoldDetail::State> state_;
};

class HoldSet {
 public:
  HoldSet() = default;
  HoldSet(const HoldSet&) = delete;
  HoldSet& operator=(const HoldSet&) = delete;

  // Runs after every acquire and every release with whether any hold is left. It runs inside the
  // destructors of holds, so it must not throw.
  void SetOnChange(std::function<void(bool held)> onChange) { state_->onChange = std::move(onChange); }

  // A new hold: the set is held until it ends.
  [[nodiscard]] Hold Acquire();
  [[nodiscard]] bool IsHeld() const { return state_->count > 0; }
  [[nodiscard]] int32_t Count() const { return state_->count; }

 private:
  std::shared_ptr<HoldDetail::State> state_ = std::make_shared<HoldDetail::State>();
};

inline void Hold::Release() noexcept {
  const auto state = state_.lock();
  state_.reset();
  if (!state) return;
  --state->count;
  if (state->onChange) state->onChange(state->count > 0);
}

inline Hold HoldSet::Acquire() {
  ++state_->count;
  Hold hold(state_);
  if (state_->onChange) state_->onChange(true);
  return hold;
}

}  // namespace TW::RH::Common
