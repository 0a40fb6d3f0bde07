/*
 * Answers purchases from a preset outcome without any ledger: success and failure call back inside
 * Purchase, while pending requests queue up until CompletePending takes them oldest first.
 */
#include "CoreLogic/Shop/LocalIapManager.h"

#include <fmt/format.h>

namespace TW::RH::CoreLogic::Shop {

void LocalIapManager::Purchase(const Data::StoreEntity& storeEntity, PurchaseCallback purchaseCallback) {
  Request request{&storeEntity, std::move(purchaseCallback)};
  if (outcome_ == Outcome::Pending) {
    pending_.push_back(std::move(request));
    return;
  }
  Answer(request, outcome_ == Outcome::Success);
}

bool LocalIapManager::CompletePending(bool success) {
  if (pending_.empty()) return false;
  // The request leaves the queue before its callback runs, so a callback that buys again or
  // completes another request finds the queue consistent.
  const Request request = std::move(pending_.front());
  pending_.pop_front();
  Answer(request, success);
  return true;
}

void LocalIapManager::Answer(const Request& request, bool success) {
  IapResult result;
  result.StoreEntity = request.entity;
  if (success) {
    // The counter rises only on success, so successful ids run local-1, local-2 without gaps.
    result.TransactionId = fmt::format("local-{0}", ++transactions_);
    result.CurrencyCode = "USD";
    result.ProductReceipt = "local";
  } else {
    result.ErrorMessage = "PurchasingUnavailable";
  }
  if (request.callback) request.callback(result);
}

}  // namespace TW::RH::CoreLogic::Shop
