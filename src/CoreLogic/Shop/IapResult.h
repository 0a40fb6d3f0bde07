// The outcome of one store purchase as the store reports it.
#pragma once

#include <optional>
#include <string>

namespace TW::RH::CoreLogic::Shop {

namespace Data {
struct StoreEntity;
}

struct IapResult {
  // The product definition, shared with the definitions.
  const Data::StoreEntity* StoreEntity = nullptr;
  std::string TransactionId;
  // The price paid, in the store's currency.
  double Currency = 0.0;
  std::string CurrencyCode;
  // Absent on success; on failure says why the purchase failed.
  std::optional<std::string> ErrorMessage;
  std::string ProductReceipt;
  // Subscriptions: the first transaction of the subscription (a renewal names the one it renews).
  std::string OriginalTransactionId;

  [[nodiscard]] bool IsSuccess() const { return !ErrorMessage.has_value(); }

  bool operator==(const IapResult&) const = default;
};

}  // namespace TW::RH::CoreLogic::Shop
