#include "Engine/Tasks/Cancellation.h"

#include <algorithm>

namespace TW::RH::Engine::Tasks {

namespace {

// One at a time, so that a callback that drops another registration keeps it from running.
void RunCancellation(Detail::CancellationState& state) {
  state.cancelled = true;
  while (!state.callbacks.empty()) {
    auto callback = std::move(state.callbacks.front().second);
    state.callbacks.erase(state.callbacks.begin());
    callback();
  }
}

}  // namespace

void CancellationRegistration::Reset() {
  if (id_ == 0) return;
  if (const auto state = state_.lock()) {
    auto& callbacks = state->callbacks;
    const auto it = std::find_if(callbacks.begin(), callbacks.end(),
                                 [&](const auto& entry) { return entry.first == id_; });
    if (it != callbacks.end()) callbacks.erase(it);
  }
  state_.reset();
  id_ = 0;
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  if (state_->cancelled) {
    callback();
    return {};
  }
  const uint64_t id = state_->nextId++;
  state_->callbacks.emplace_back(id, std::move(callback));
  return CancellationRegistration(state_, id);
}

CancellationSource CancellationSource::LinkedTo(std::initializer_list<CancellationToken> tokens) {
  CancellationSource source;
  // The links hold the state weakly so that a dropped linked source is not kept alive by its parents.
  std::weak_ptr<Detail::CancellationState> weak = source.state_;
  for (const auto& token : tokens) {
    source.links_.push_back(token.Register([weak] {
      if (const auto state = weak.lock(); state && !state->cancelled) RunCancellation(*state);
    }));
    if (source.state_->cancelled) break;
  }
  return source;
}

void CancellationSource::Cancel() {
  if (state_->cancelled) return;
  links_.clear();
  // A callback may destroy this source's owner; the state lives until the last callback is done.
  const auto keepAlive = state_;
  RunCancellation(*keepAlive);
}

}  // namespace TW::RH::Engine::Tasks
