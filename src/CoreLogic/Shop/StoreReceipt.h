// The receipt that comes with a paid transaction: the transaction, the store product and the time of
// payment, signed with the store's key. The shop checks it before it credits anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace TW::RH::CoreLogic::Shop {

struct StoreReceipt {
  std::string TransactionId;
  std::string ProductId;
  int64_t PurchaseTime = 0;
  std::string Signature;

  // The JSON text of the receipt, signed with `key`.
  [[nodiscard]] static std::string Sign(const std::string& key, const std::string& transactionId,
                                        const std::string& productId, int64_t purchaseTime);
  // The receipt of a text; none when the text is not one.
  [[nodiscard]] static std::optional<StoreReceipt> Parse(const std::string& text);
};

// Checks receipts with the store's key (from the store's settings).
class ReceiptValidator {
 public:
  explicit ReceiptValidator(std::string key) : key_(std::move(key)) {}
  // Why the receipt cannot be trusted for that transaction of that product, or none when it can.
  [[nodiscard]] std::optional<std::string> Check(const std::string& receiptText,
                                                 const std::string& storeProductId,
                                                 const std::string& transactionId) const;

 private:
  std::string key_;
};

}  // namespace TW::RH::CoreLogic::Shop
