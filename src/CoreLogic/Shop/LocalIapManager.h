// The local store that stands in for the platform's store on this machine: every purchase succeeds,
// fails or waits, as set. Waiting purchases are answered, in order, when told.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

#include "CoreLogic/Shop/IIapManager.h"

namespace TW::RH::CoreLogic::Shop {

class LocalIapManager final : public IIapManager {
 public:
  enum class Outcome { Success, Failure, Pending };

  // How the next purchases end; Success at first.
  void SetOutcome(Outcome outcome) { outcome_ = outcome; }
  [[nodiscard]] Outcome GetOutcome() const { return outcome_; }

  void Purchase(const Data::StoreEntity& storeEntity, PurchaseCallback purchaseCallback) override;

  [[nodiscard]] size_t PendingCount() const { return pending_.size(); }
  // Answers the oldest waiting purchase; false when none waits.
  bool CompletePending(bool success);

 private:
  struct Request {
    const Data::StoreEntity* entity;
    PurchaseCallback callback;
  };
  void Answer(const Request& request, bool success);

  Outcome outcome_ = Outcome::Success;
  std::deque<Request> pending_;
  size_t transactions_ = 0;
};

}  // namespace TW::RH::CoreLogic::Shop
