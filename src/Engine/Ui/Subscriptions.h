// What a view keeps subscribed: its signal connections and its stream subscriptions in one holder.
// Clearing or dropping it ends them all; a copy of the view (a template's instance) starts with none.
#pragma once

#include <vector>

#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"

namespace TW::RH::Engine::Ui {

class Subscriptions {
 public:
  Subscriptions() = default;
  explicit Subscriptions(const Subscriptions&) {}
  Subscriptions(Subscriptions&&) noexcept = default;
  Subscriptions& operator=(const Subscriptions&) = delete;
  Subscriptions& operator=(Subscriptions&&) noexcept = default;
  ~Subscriptions() = default;

  void Add(Common::Connection connection) { connections_.push_back(std::move(connection)); }
  void Add(Common::Reactive::Disposable subscription) { subscriptions_.push_back(std::move(subscription)); }
  void Clear() {
    connections_.clear();
    subscriptions_.clear();
  }

 private:
  std::vector<Common::Connection> connections_;
  std::vector<Common::Reactive::Disposable> subscriptions_;
};

}  // namespace TW::RH::Engine::Ui
