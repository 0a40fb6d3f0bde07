// A purchase gate for the heroes' tests: every purchase succeeds, fails or waits, as set, and waiting
// purchases are answered in order when told, several at once if asked (the heroes' rules, not the
// one-at-a-time store, are under test here).
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

#include "CoreLogic/Shop/IIapManager.h"

namespace TW::RH::Tests {

class ScriptedStore final : public TW::RH::CoreLogic::Shop::IIapManager {
 public:
  using StoreEntity = TW::RH::CoreLogic::Shop::Data::StoreEntity;
  using IapResult = TW::RH::CoreLogic::Shop::IapResult;
  enum class Outcome { Success, Failure, Pending };

  void SetOutcome(Outcome outcome) { outcome_ = outcome; }

  void PostInit() override {}
  void Purchase(const StoreEntity& storeEntity, TW::RH::CoreLogic::Shop::PurchaseCallback callback) override {
    Request request{&storeEntity, std::move(callback)};
    if (outcome_ == Outcome::Pending) {
      pending_.push_back(std::move(request));
      return;
    }
    Answer(request, outcome_ == Outcome::Success);
  }
  [[nodiscard]] std::string GetPrice(const StoreEntity& entity) const override {
    return entity.DefaultStorePrice();
  }
  [[nodiscard]] std::string GetStoreProductId(const std::string& id) const override { return id; }
  [[nodiscard]] std::string GetConfigProductId(const std::string& id) const override { return id; }
  [[nodiscard]] bool IsInitialized() const override { return true; }
  void Acknowledge(const std::string&) override {}
  [[nodiscard]] std::optional<int64_t> GetSubscriptionExpiry(const std::string&) const override { return {}; }

  [[nodiscard]] size_t PendingCount() const { return pending_.size(); }
  // Answers the oldest waiting purchase; false when none waits.
  bool CompletePending(bool success) {
    if (pending_.empty()) return false;
    const Request request = std::move(pending_.front());
    pending_.pop_front();
    Answer(request, success);
    return true;
  }

 private:
  struct Request {
    const StoreEntity* entity;
    TW::RH::CoreLogic::Shop::PurchaseCallback callback;
  };
  void Answer(const Request& request, bool success) {
    IapResult result;
    result.StoreEntity = request.entity;
    if (success) {
      result.TransactionId = "scripted-" + std::to_string(++transactions_);
      result.CurrencyCode = "USD";
    } else {
      result.ErrorMessage = "PurchasingUnavailable";
    }
    if (request.callback) request.callback(result);
  }

  Outcome outcome_ = Outcome::Success;
  std::deque<Request> pending_;
  size_t transactions_ = 0;
};

}  // namespace TW::RH::Tests
