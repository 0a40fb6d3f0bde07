#include "CoreLogic/Shop/LocalStore.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Files/AtomicFile.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Shop/StoreReceipt.h"

namespace TW::RH::CoreLogic::Shop {

namespace {

nlohmann::ordered_json ToJson(const LedgerEntry& e) {
  nlohmann::ordered_json j;
  j["TransactionId"] = e.TransactionId;
  j["ProductId"] = e.ProductId;
  j["Kind"] = static_cast<int32_t>(e.Kind);
  j["State"] = static_cast<int32_t>(e.State);
  j["PurchaseTime"] = e.PurchaseTime;
  j["ExpiryTime"] = e.ExpiryTime;
  j["OriginalTransactionId"] = e.OriginalTransactionId;
  j["Price"] = e.Price;
  j["CurrencyCode"] = e.CurrencyCode;
  j["Receipt"] = e.Receipt;
  return j;
}

template <class T>
T Get(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end()) throw std::invalid_argument(std::string("no ") + key);
  return it->get<T>();
}

LedgerEntry FromJson(const nlohmann::json& j) {
  LedgerEntry e;
  e.TransactionId = Get<std::string>(j, "TransactionId");
  e.ProductId = Get<std::string>(j, "ProductId");
  const auto kind = Get<int32_t>(j, "Kind");
  const auto state = Get<int32_t>(j, "State");
  if (kind < 0 || kind > 2 || state < 0 || state > 4) throw std::invalid_argument("a kind or state out of range");
  e.Kind = static_cast<ProductKind>(kind);
  e.State = static_cast<TransactionState>(state);
  e.PurchaseTime = Get<int64_t>(j, "PurchaseTime");
  e.ExpiryTime = Get<int64_t>(j, "ExpiryTime");
  e.OriginalTransactionId = Get<std::string>(j, "OriginalTransactionId");
  e.Price = Get<double>(j, "Price");
  e.CurrencyCode = Get<std::string>(j, "CurrencyCode");
  e.Receipt = Get<std::string>(j, "Receipt");
  if (e.TransactionId.empty()) throw std::invalid_argument("an empty transaction id");
  return e;
}

// The fast reading of one ledger line: a flat object of strings and numbers, as WriteLedger writes it.
// False when the line is anything else; the caller then reads it with the full JSON reader.
class FlatLine {
 public:
  explicit FlatLine(std::string_view text) : text_(text) {}

  bool Read(LedgerEntry& e) {
    Skip();
    if (!Eat('{')) return false;
    int seen = 0;
    for (;;) {
      Skip();
      if (Eat('}')) break;
      if (seen > 0 && !Eat(',')) return false;
      Skip();
      std::string key;
      if (!String(key)) return false;
      Skip();
      if (!Eat(':')) return false;
      Skip();
      ++seen;
      if (key == "TransactionId") {
        if (!String(e.TransactionId)) return false;
      } else if (key == "ProductId") {
        if (!String(e.ProductId)) return false;
      } else if (key == "OriginalTransactionId") {
        if (!String(e.OriginalTransactionId)) return false;
      } else if (key == "CurrencyCode") {
        if (!String(e.CurrencyCode)) return false;
      } else if (key == "Receipt") {
        if (!String(e.Receipt)) return false;
      } else if (key == "Kind" || key == "State") {
        int64_t value = 0;
        if (!Integer(value) || value < 0 || value > (key == "Kind" ? 2 : 4)) return false;
        if (key == "Kind") e.Kind = static_cast<ProductKind>(value);
        else e.State = static_cast<TransactionState>(value);
      } else if (key == "PurchaseTime") {
        if (!Integer(e.PurchaseTime)) return false;
      } else if (key == "ExpiryTime") {
        if (!Integer(e.ExpiryTime)) return false;
      } else if (key == "Price") {
        if (!Number(e.Price)) return false;
      } else {
        return false;
      }
    }
    Skip();
    return at_ == text_.size() && seen == 10 && !e.TransactionId.empty();
  }

 private:
  void Skip() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r')) ++at_;
  }
  bool Eat(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool String(std::string& out) {
    if (!Eat('"')) return false;
    out.clear();
    while (at_ < text_.size()) {
      // The plain run up to the next quote or escape goes in at once.
      size_t stop = at_;
      while (stop < text_.size() && text_[stop] != '"' && text_[stop] != '\\') {
        if (static_cast<unsigned char>(text_[stop]) < 0x20) return false;
        ++stop;
      }
      if (stop == text_.size()) return false;
      out.append(text_.data() + at_, stop - at_);
      at_ = stop + 1;
      if (text_[stop] == '"') return true;
      if (at_ >= text_.size()) return false;
      switch (text_[at_++]) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'n': out.push_back('\n'); break;
        case 't': out.push_back('\t'); break;
        case 'r': out.push_back('\r'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        default: return false;  // \u and the rest: the full reader's business
      }
    }
    return false;
  }
  bool Integer(int64_t& out) {
    const char* begin = text_.data() + at_;
    const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), out);
    if (error != std::errc() || end == begin || (end < text_.data() + text_.size() && (*end == '.' || *end == 'e')))
      return false;
    at_ += static_cast<size_t>(end - begin);
    return true;
  }
  bool Number(double& out) {
    const char* begin = text_.data() + at_;
    const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), out);
    if (error != std::errc() || end == begin) return false;
    at_ += static_cast<size_t>(end - begin);
    return true;
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

std::string LocalStore::WriteLedger(const std::vector<LedgerEntry>& entries) {
  std::string text;
  for (const auto& entry : entries) {
    text += ToJson(entry).dump();
    text += '\n';
  }
  return text;
}

std::vector<LedgerEntry> LocalStore::ReadLedger(const std::string& text, std::optional<std::string>& problem) {
  std::vector<LedgerEntry> entries;
  size_t start = 0;
  size_t line = 0;
  while (start < text.size()) {
    ++line;
    const size_t end = text.find('\n', start);
    // A last line without its end is a write cut short.
    if (end == std::string::npos) {
      problem = fmt::format("line {0} is cut short", line);
      break;
    }
    const std::string_view row(text.data() + start, end - start);
    start = end + 1;
    LedgerEntry fast;
    if (FlatLine(row).Read(fast)) {
      entries.push_back(std::move(fast));
      continue;
    }
    const auto j = nlohmann::json::parse(row, nullptr, false);
    try {
      if (!j.is_object()) throw std::invalid_argument("not a JSON object");
      entries.push_back(FromJson(j));
    } catch (const std::exception& e) {
      problem = fmt::format("line {0} is damaged: {1}", line, e.what());
      break;
    }
  }
  return entries;
}

LocalStore::LocalStore(LocalStoreSettings settings, std::filesystem::path ledgerPath, Clock clock)
    : settings_(std::move(settings)), ledgerPath_(std::move(ledgerPath)), clock_(std::move(clock)) {
  for (const auto& id : settings_.UnavailableProducts) unavailable_.insert(id);
  if (ledgerPath_.empty()) return;
  std::optional<std::string> text;
  try {
    text = TW::RH::Common::Files::ReadFile(ledgerPath_);
  } catch (const std::exception& e) {
    ledgerProblem_ = e.what();
  }
  if (text) ledger_ = ReadLedger(*text, ledgerProblem_);
  if (ledgerProblem_) {
    // Kept for a look: the next write would otherwise drop what could not be read.
    moveAsideBeforeWrite_ = true;
    Debug::LogError(fmt::format("The store's ledger {0}: {1}; {2} transactions read", ledgerPath_.string(),
                                *ledgerProblem_, ledger_.size()));
  }
}

std::optional<std::string> LocalStore::Start() {
  if (settings_.FailToStart) return settings_.StartFailureReason;
  if (settings_.SigningKey.empty()) return std::string("NoSigningKey");
  started_ = true;
  return std::nullopt;
}

bool LocalStore::IsAvailable(const std::string& productId) const {
  return started_ && Knows(productId) && !unavailable_.contains(productId);
}

std::optional<std::string> LocalStore::PriceText(const std::string& productId) const {
  const auto it = settings_.Prices.find(productId);
  if (it == settings_.Prices.end() || it->second.empty()) return std::nullopt;
  return it->second;
}

void LocalStore::SetUnavailable(const std::string& productId, bool unavailable) {
  if (unavailable) {
    unavailable_.insert(productId);
  } else {
    unavailable_.erase(productId);
  }
}

void LocalStore::Purchase(uint64_t requestId, const std::string& productId) {
  StoreOutcome outcome = settings_.Outcome;
  if (!queued_.empty()) {
    outcome = queued_.front();
    queued_.pop_front();
  }
  if (outcome == StoreOutcome::Wait) {
    waiting_ = Waiting{requestId, productId};
    return;
  }
  Answer(requestId, productId, outcome);
}

bool LocalStore::AnswerWaiting(StoreOutcome outcome) {
  if (!waiting_ || outcome == StoreOutcome::Wait) return false;
  const Waiting waiting = *waiting_;
  waiting_.reset();
  Answer(waiting.requestId, waiting.productId, outcome);
  return true;
}

LedgerEntry& LocalStore::NewTransaction(const std::string& productId, TransactionState state) {
  LedgerEntry entry;
  const int64_t now = clock_ ? clock_() : 0;
  entry.TransactionId = fmt::format("local-{0}-{1}", now, ledger_.size() + 1);
  // Unique even when a damaged ledger was read short.
  while (Find(entry.TransactionId) != nullptr) entry.TransactionId += "x";
  entry.ProductId = productId;
  const auto kind = catalogue_.find(productId);
  entry.Kind = kind == catalogue_.end() ? ProductKind::Consumable : kind->second;
  entry.State = state;
  entry.PurchaseTime = now;
  entry.OriginalTransactionId = entry.TransactionId;
  entry.CurrencyCode = settings_.CurrencyCode;
  ledger_.push_back(std::move(entry));
  return ledger_.back();
}

void LocalStore::Pay(LedgerEntry& entry) {
  entry.State = TransactionState::Paid;
  if (entry.Kind == ProductKind::Subscription && entry.ExpiryTime == 0)
    entry.ExpiryTime = entry.PurchaseTime + int64_t{settings_.SubscriptionPeriodHours} * 3600000;
  entry.Receipt = StoreReceipt::Sign(settings_.SigningKey, entry.TransactionId, entry.ProductId, entry.PurchaseTime);
}

void LocalStore::Answer(uint64_t requestId, const std::string& productId, StoreOutcome outcome) {
  StoreAnswer answer{requestId, productId, outcome, {}, std::nullopt};
  switch (outcome) {
    case StoreOutcome::Success: {
      auto& entry = NewTransaction(productId, TransactionState::Pending);
      Pay(entry);
      answer.Transaction = entry;
      break;
    }
    case StoreOutcome::UserCancelled:
      answer.Reason = "UserCancelled";
      break;
    case StoreOutcome::Error:
      answer.Reason = settings_.ErrorReason;
      break;
    case StoreOutcome::DuplicateTransaction:
      answer.Reason = "DuplicateTransaction";
      break;
    case StoreOutcome::Pending:
      // The waiting transaction goes with the answer, so the game can tie its later delivery to it.
      answer.Transaction = NewTransaction(productId, TransactionState::Pending);
      answer.Reason = "PaymentPending";
      break;
    case StoreOutcome::Refunded: {
      auto& entry = NewTransaction(productId, TransactionState::Pending);
      Pay(entry);
      entry.State = TransactionState::Refunded;
      answer.Reason = "Refunded";
      break;
    }
    case StoreOutcome::Wait:
      return;
  }
  Save();
  Notify(answer);
}

bool LocalStore::SettlePending(bool paid) {
  const auto it = std::find_if(ledger_.begin(), ledger_.end(),
                               [](const LedgerEntry& e) { return e.State == TransactionState::Pending; });
  if (it == ledger_.end()) return false;
  Pay(*it);
  if (!paid) it->State = TransactionState::Refunded;
  const LedgerEntry settled = *it;
  Save();
  if (paid) Notify(StoreAnswer{0, settled.ProductId, StoreOutcome::Success, {}, settled});
  return true;
}

bool LocalStore::Refund(const std::string& transactionId) {
  auto* entry = Find(transactionId);
  if (entry == nullptr) return false;
  switch (entry->State) {
    case TransactionState::Pending:
    case TransactionState::Paid:
      entry->State = TransactionState::Refunded;
      break;
    case TransactionState::Acknowledged:
      entry->State = TransactionState::RefundedAfterGrant;
      break;
    case TransactionState::Refunded:
    case TransactionState::RefundedAfterGrant:
      return false;
  }
  Save();
  return true;
}

bool LocalStore::Renew(const std::string& productId) {
  const LedgerEntry* last = nullptr;
  for (const auto& entry : ledger_) {
    if (entry.ProductId == productId && entry.Kind == ProductKind::Subscription &&
        (entry.State == TransactionState::Paid || entry.State == TransactionState::Acknowledged))
      last = &entry;
  }
  if (last == nullptr) return false;
  const std::string original = last->OriginalTransactionId;
  const int64_t from = std::max(last->ExpiryTime, clock_ ? clock_() : 0);
  auto& renewal = NewTransaction(productId, TransactionState::Pending);
  renewal.OriginalTransactionId = original;
  renewal.ExpiryTime = from + int64_t{settings_.SubscriptionPeriodHours} * 3600000;
  Pay(renewal);
  const LedgerEntry delivered = renewal;
  Save();
  Notify(StoreAnswer{0, productId, StoreOutcome::Success, {}, delivered});
  return true;
}

void LocalStore::Acknowledge(const std::string& transactionId) {
  auto* entry = Find(transactionId);
  if (entry == nullptr || entry->State != TransactionState::Paid) return;
  entry->State = TransactionState::Acknowledged;
  Save();
}

std::vector<LedgerEntry> LocalStore::Deliveries() const {
  std::vector<LedgerEntry> deliveries;
  for (const auto& entry : ledger_) {
    if (entry.State == TransactionState::Paid) deliveries.push_back(entry);
  }
  const int64_t now = clock_ ? clock_() : 0;
  for (const auto& entry : ledger_) {
    if (entry.State != TransactionState::Acknowledged) continue;
    if (entry.Kind == ProductKind::NonConsumable ||
        (entry.Kind == ProductKind::Subscription && entry.ExpiryTime > now))
      deliveries.push_back(entry);
  }
  return deliveries;
}

std::optional<int64_t> LocalStore::SubscriptionExpiry(const std::string& productId) const {
  std::optional<int64_t> expiry;
  for (const auto& entry : ledger_) {
    if (entry.ProductId != productId || entry.Kind != ProductKind::Subscription) continue;
    if (entry.State != TransactionState::Paid && entry.State != TransactionState::Acknowledged) continue;
    expiry = std::max(expiry.value_or(entry.ExpiryTime), entry.ExpiryTime);
  }
  return expiry;
}

LedgerEntry* LocalStore::Find(const std::string& transactionId) {
  for (auto& entry : ledger_) {
    if (entry.TransactionId == transactionId) return &entry;
  }
  return nullptr;
}

void LocalStore::Save() {
  if (ledgerPath_.empty()) return;
  try {
    if (moveAsideBeforeWrite_) {
      moveAsideBeforeWrite_ = false;
      if (std::filesystem::exists(ledgerPath_)) (void)TW::RH::Common::Files::MoveAside(ledgerPath_);
    }
    TW::RH::Common::Files::WriteFileAtomically(ledgerPath_, WriteLedger(ledger_));
  } catch (const std::exception& e) {
    Debug::LogError(fmt::format("The store's ledger {0} cannot be written: {1}", ledgerPath_.string(), e.what()));
  }
}

}  // namespace TW::RH::CoreLogic::Shop
