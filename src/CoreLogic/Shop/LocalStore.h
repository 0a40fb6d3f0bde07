// The store that stands in for the platform's store on this machine. It holds a catalogue of products
// with their kinds (consumables; non-consumables, which a new install gets back; subscriptions, with an
// expiry), gives price texts from its settings or none, starts or fails to start as set, and ends each
// purchase as its settings or a test say. Its transactions live in a ledger file in the data folder, one
// JSON line each, written whole and atomically at every change; each paid one carries a receipt signed
// with the key of its settings.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Shop {

enum class ProductKind : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// How the store ends a purchase.
enum class StoreOutcome : int32_t {
  Success = 0,
  UserCancelled = 1,
  Error = 2,
  DuplicateTransaction = 3,
  // The payment is deferred: the request ends, the transaction is answered later (even after a restart).
  Pending = 4,
  // Paid and taken back before the game heard of it.
  Refunded = 5,
  // No answer until a test (or the window's own timer) gives one; the purchase stays current.
  Wait = 6,
};

}  // namespace TW::RH::CoreLogic::Shop

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Shop::StoreOutcome> = true;

template <>
inline constexpr bool kNamedEnum<CoreLogic::Shop::ProductKind> = true;

}  // namespace TW::RH::Common

namespace TW::RH::CoreLogic::Shop {

// The store's settings (content/Settings/LocalStore.json). The signing key is settings data, never code.
struct LocalStoreSettings {
  std::string SigningKey;
  bool FailToStart = false;
  std::string StartFailureReason = "PurchasingUnavailable";
  // Store product id -> localized price text; a product without one has none.
  std::map<std::string, std::string> Prices;
  StoreOutcome Outcome = StoreOutcome::Success;
  // The reason an Error outcome names.
  std::string ErrorReason = "PaymentDeclined";
  std::string CurrencyCode = "USD";
  // Store product ids the store refuses to sell (known, but unavailable).
  std::vector<std::string> UnavailableProducts;
  int32_t SubscriptionPeriodHours = 720;

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<LocalStoreSettings>& JsonFields();
};

enum class TransactionState : int32_t {
  Pending = 0,
  // Paid; the game has not said its grant is written.
  Paid = 1,
  Acknowledged = 2,
  // Taken back before it was granted: never delivered.
  Refunded = 3,
  // Taken back after it was granted: nothing is taken from the player.
  RefundedAfterGrant = 4,
};

struct LedgerEntry {
  std::string TransactionId;
  std::string ProductId;
  ProductKind Kind = ProductKind::Consumable;
  TransactionState State = TransactionState::Pending;
  int64_t PurchaseTime = 0;
  // Subscriptions: when this period ends.
  int64_t ExpiryTime = 0;
  // Subscriptions: the first transaction of the subscription (itself for the first).
  std::string OriginalTransactionId;
  double Price = 0.0;
  std::string CurrencyCode;
  std::string Receipt;

  bool operator==(const LedgerEntry&) const = default;
};

// One answer of the store: to a request (RequestId > 0) or, with RequestId 0, a transaction completed
// while nobody asked (a deferred payment, a renewal, a delivery at start).
struct StoreAnswer {
  uint64_t RequestId = 0;
  std::string ProductId;
  StoreOutcome Outcome = StoreOutcome::Success;
  // Failures: the reason's name.
  std::string Reason;
  // Success: the transaction; a deferred payment: the transaction that waits.
  std::optional<LedgerEntry> Transaction;
};

class LocalStore {
 public:
  using Clock = std::function<int64_t()>;
  using AnswerListener = std::function<void(const StoreAnswer&)>;

  // `ledgerPath` empty: the ledger lives in memory only. The ledger is read here; a file with damaged or
  // cut lines is reported (LedgerProblem) and logged, every whole line of it is read, and the file is moved
  // aside before the next write, so the lines set aside stay beside it.
  LocalStore(LocalStoreSettings settings, std::filesystem::path ledgerPath, Clock clock);

  void RegisterProduct(const std::string& productId, ProductKind kind) { catalogue_[productId] = kind; }
  // Ready, or the reason it cannot start (settings, or no signing key).
  [[nodiscard]] std::optional<std::string> Start();
  void SetListener(AnswerListener listener) { listener_ = std::move(listener); }

  [[nodiscard]] bool Knows(const std::string& productId) const { return catalogue_.contains(productId); }
  [[nodiscard]] bool IsAvailable(const std::string& productId) const;
  [[nodiscard]] std::optional<std::string> PriceText(const std::string& productId) const;

  // Asks for a purchase; the answer reaches the listener now or later, as the outcome says.
  void Purchase(uint64_t requestId, const std::string& productId);
  void Acknowledge(const std::string& transactionId);
  // Transactions to deliver at start: paid and not acknowledged, then the owned non-consumables and the
  // running subscriptions (a new install gets them back).
  [[nodiscard]] std::vector<LedgerEntry> Deliveries() const;
  [[nodiscard]] std::optional<int64_t> SubscriptionExpiry(const std::string& productId) const;

  // ---- what a test (or the settings) decides
  void SetOutcome(StoreOutcome outcome) { settings_.Outcome = outcome; }
  // The next purchases end so, in order, before the settings' outcome applies again.
  void QueueOutcome(StoreOutcome outcome) { queued_.push_back(outcome); }
  void SetUnavailable(const std::string& productId, bool unavailable);
  void Forget(const std::string& productId) { catalogue_.erase(productId); }
  [[nodiscard]] bool HasWaitingRequest() const { return waiting_.has_value(); }
  // Answers the request that waits; false when none waits.
  bool AnswerWaiting(StoreOutcome outcome);
  // Settles the oldest pending transaction: paid (then delivered) or refunded (then told as a Refunded
  // answer with the transaction); false when none is pending.
  bool SettlePending(bool paid);
  // Takes a paid transaction back: before its grant it is never delivered, after it only marked.
  bool Refund(const std::string& transactionId);
  // A new period of the subscription, delivered as a postponed purchase; false without one to renew.
  bool Renew(const std::string& productId);

  [[nodiscard]] const std::vector<LedgerEntry>& Ledger() const { return ledger_; }
  [[nodiscard]] const std::optional<std::string>& LedgerProblem() const { return ledgerProblem_; }
  [[nodiscard]] const LocalStoreSettings& Settings() const { return settings_; }

  // The ledger's text and its reading, for the start-up replay.
  [[nodiscard]] static std::string WriteLedger(const std::vector<LedgerEntry>& entries);
  // Reads every line that holds what WriteLedger can write back (valid UTF-8, a finite price, whole numbers
  // within their field's range) and sets the others aside; `problem` names the first of them.
  [[nodiscard]] static std::vector<LedgerEntry> ReadLedger(const std::string& text,
                                                           std::optional<std::string>& problem);
  // One line (without its newline) read by one of the two readers ReadLedger uses: the fast one, which
  // gives none for any line it cannot vouch for, or the full JSON reader, which gives none for a line it
  // sets aside. Whatever the fast reader gives, the full reader gives the same.
  enum class LineReader { Fast, Full };
  [[nodiscard]] static std::optional<LedgerEntry> ReadLedgerLine(std::string_view line, LineReader reader,
                                                                 std::string* why = nullptr);

 private:
  void Answer(uint64_t requestId, const std::string& productId, StoreOutcome outcome);
  LedgerEntry& NewTransaction(const std::string& productId, TransactionState state);
  void Pay(LedgerEntry& entry);
  LedgerEntry* Find(const std::string& transactionId);
  void Save();
  void Notify(const StoreAnswer& answer) const {
    if (listener_) listener_(answer);
  }

  LocalStoreSettings settings_;
  std::filesystem::path ledgerPath_;
  Clock clock_;
  AnswerListener listener_;
  std::map<std::string, ProductKind> catalogue_;
  std::set<std::string> unavailable_;
  std::deque<StoreOutcome> queued_;
  struct Waiting {
    uint64_t requestId;
    std::string productId;
  };
  std::optional<Waiting> waiting_;
  std::vector<LedgerEntry> ledger_;
  std::optional<std::string> ledgerProblem_;
  bool moveAsideBeforeWrite_ = false;
  bool started_ = false;
};

}  // namespace TW::RH::CoreLogic::Shop
