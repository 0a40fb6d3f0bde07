/*
 * Writes a store receipt as signed JSON text and checks such a text against a purchase. Sign and
 * Check both take the signature from SignatureOf, so they agree as long as that one helper builds
 * the message. Check lets Parse turn the text into fields, recomputes the signature over them, and
 * compares them with the purchase only once it matches.
 */
#include "CoreLogic/Shop/StoreReceipt.h"

#include <nlohmann/json.hpp>

#include "Common/Crypto/Sha256.h"

namespace TW::RH::CoreLogic::Shop {

namespace {
std::string SignatureOf(const std::string& key, const std::string& transactionId,
                        const std::string& productId, int64_t purchaseTime) {
  // The order and the line breaks are part of the signed format: T1, gem and 5 give "T1\ngem\n5".
  // Without separators, "T1" + "2x" and "T12" + "x" would sign alike.
  const std::string message = transactionId + "\n" + productId + "\n" + std::to_string(purchaseTime);
  return TW::RH::Common::Crypto::ToHex(TW::RH::Common::Crypto::HmacSha256(key, message));
}
}  // namespace

std::string StoreReceipt::Sign(const std::string& key, const std::string& transactionId,
                               const std::string& productId, int64_t purchaseTime) {
  nlohmann::ordered_json j;
  j["Store"] = "LocalStore";
  j["TransactionId"] = transactionId;
  j["ProductId"] = productId;
  j["PurchaseTime"] = purchaseTime;
  j["Signature"] = SignatureOf(key, transactionId, productId, purchaseTime);
  return j.dump();
}

std::optional<StoreReceipt> StoreReceipt::Parse(const std::string& text) {
  // With exceptions off, malformed text yields a discarded value, which is no object and so ends
  // in the none below.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  const auto tx = j.find("TransactionId");
  const auto product = j.find("ProductId");
  const auto time = j.find("PurchaseTime");
  const auto signature = j.find("Signature");
  // Types are checked before the get calls, which would throw on a mismatch. A time written as 5.0
  // is a float and is refused.
  if (tx == j.end() || !tx->is_string() || product == j.end() || !product->is_string() || time == j.end() ||
      !time->is_number_integer() || signature == j.end() || !signature->is_string())
    return std::nullopt;
  return StoreReceipt{tx->get<std::string>(), product->get<std::string>(), time->get<int64_t>(),
                      signature->get<std::string>()};
}

std::optional<std::string> ReceiptValidator::Check(const std::string& receiptText,
                                                   const std::string& storeProductId,
                                                   const std::string& transactionId) const {
  if (key_.empty()) return "no key to check receipts with";
  const auto receipt = StoreReceipt::Parse(receiptText);
  if (!receipt) return "the receipt cannot be read";
  // Signed over the receipt's own fields, so a genuine receipt of another purchase passes here and
  // gets its more exact reason below.
  const std::string expected =
      SignatureOf(key_, receipt->TransactionId, receipt->ProductId, receipt->PurchaseTime);
  if (!TW::RH::Common::Crypto::ConstantTimeEquals(expected, receipt->Signature))
    return "the receipt's signature is wrong";
  if (receipt->ProductId != storeProductId) return "the receipt is for another product";
  if (receipt->TransactionId != transactionId) return "the receipt is for another transaction";
  return std::nullopt;
}

}  // namespace TW::RH::CoreLogic::Shop
