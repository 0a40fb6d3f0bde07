/*
 * Simulates a store whose transactions live in a ledger, kept in memory and saved as one JSON
 * object per line. The constructor reads the ledger back, trying a fast reader on each line and a
 * full one where that declines. Purchases, settlements, refunds and renewals change the ledger
 * first, then save it, then notify the listener, so a handler sees state that has already gone to
 * Save. A transaction moves from Pending to Paid to Acknowledged, or leaves that path as Refunded
 * or RefundedAfterGrant.
 */
#include "CoreLogic/Shop/LocalStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Files/AtomicFile.h"
#include "Common/Utf8.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Shop/StoreReceipt.h"

namespace TW::RH::CoreLogic::Shop {

namespace {

// The key names have to match FromJson and FlatLine's kKeys. Kind and State are stored as numbers,
// so renumbering either enum would change the meaning of ledgers already on disk.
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

// One rule for both readers of a line: a field holds what the writer can write back. Texts are valid
// UTF-8 (the JSON parser checks that), integers are JSON integers within their field's range, the price is
// a finite number.
const nlohmann::json& Member(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end()) throw std::invalid_argument(std::string("no ") + key);
  return *it;
}

std::string Text(const nlohmann::json& j, const char* key) {
  const auto& value = Member(j, key);
  if (!value.is_string()) throw std::invalid_argument(std::string(key) + " is not a text");
  return value.get<std::string>();
}

int64_t Integer(const nlohmann::json& j, const char* key, int64_t low, int64_t high) {
  const auto& value = Member(j, key);
  bool inRange = false;
  int64_t n = 0;
  // The parser keeps non-negative integers as unsigned, so they are compared with high as unsigned
  // before the cast. 9223372036854775808, one above the int64 maximum, is thus refused instead of
  // turning negative. This needs a high that is not negative itself.
  if (value.is_number_unsigned()) {
    const auto u = value.get<uint64_t>();
    inRange = u <= static_cast<uint64_t>(high);
    n = inRange ? static_cast<int64_t>(u) : 0;
  } else if (value.is_number_integer()) {
    n = value.get<int64_t>();
    inRange = n >= low && n <= high;
  } else {
    throw std::invalid_argument(std::string(key) + " is not a whole number");
  }
  if (!inRange || n < low) throw std::invalid_argument(std::string(key) + " is out of range");
  return n;
}

double Price(const nlohmann::json& j) {
  const auto& value = Member(j, "Price");
  // The JSON library writes a non-finite number as null, so such a price would be refused here
  // when read back.
  if (!value.is_number()) throw std::invalid_argument("Price is not a number");
  const double price = value.get<double>();
  if (!std::isfinite(price)) throw std::invalid_argument("Price is not finite");
  return price;
}

constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
// These two bounds serve both readers. An enumerator added behind either one has to move its
// bound, or lines holding the new value are set aside as damaged.
constexpr int64_t kLastKind = static_cast<int64_t>(ProductKind::Subscription);
constexpr int64_t kLastState = static_cast<int64_t>(TransactionState::RefundedAfterGrant);

// Throws std::invalid_argument at the first field that breaks a rule, and ReadLedgerLine turns
// that into the reason. Enum numbers are checked before the cast. Keys beyond the ten are ignored
// here, whereas FlatLine declines such a line.
LedgerEntry FromJson(const nlohmann::json& j) {
  LedgerEntry e;
  e.TransactionId = Text(j, "TransactionId");
  e.ProductId = Text(j, "ProductId");
  e.Kind = static_cast<ProductKind>(Integer(j, "Kind", 0, kLastKind));
  e.State = static_cast<TransactionState>(Integer(j, "State", 0, kLastState));
  e.PurchaseTime = Integer(j, "PurchaseTime", kInt64Min, kInt64Max);
  e.ExpiryTime = Integer(j, "ExpiryTime", kInt64Min, kInt64Max);
  e.OriginalTransactionId = Text(j, "OriginalTransactionId");
  e.Price = Price(j);
  e.CurrencyCode = Text(j, "CurrencyCode");
  e.Receipt = Text(j, "Receipt");
  // Acknowledge and Refund find an entry by this id alone, so an entry without one is not
  // accepted.
  if (e.TransactionId.empty()) throw std::invalid_argument("an empty transaction id");
  return e;
}

// The fast reading of one ledger line: a flat object of the ten keys once each, plain strings and numbers
// in JSON's own grammar, as WriteLedger writes it. It takes a line only when the full reader would read
// it the same; false sends the line to the full reader, which decides.
class FlatLine {
 public:
  explicit FlatLine(std::string_view text) : text_(text) {}

  // Keys may come in any order. On false the entry may be partly filled, so the caller has to
  // discard it.
  bool Read(LedgerEntry& e) {
    Skip();
    if (!Eat('{')) return false;
    unsigned seen = 0;
    for (int n = 0;; ++n) {
      Skip();
      // The closing brace is tried before the comma, so an empty object ends the loop and then
      // fails the check of seen keys. After a trailing comma String meets the brace and declines
      // the line.
      if (Eat('}')) break;
      if (n > 0 && !Eat(',')) return false;
      Skip();
      std::string key;
      if (!String(key)) return false;
      Skip();
      if (!Eat(':')) return false;
      Skip();
      const int index = KeyIndex(key);
      // A repeated key is declined because the full reader keeps the last value; one bit per key
      // in seen detects it.
      if (index < 0 || (seen & (1u << index)) != 0) return false;
      seen |= 1u << index;
      if (!Value(index, e)) return false;
    }
    Skip();
    // Ten keys make the full mask 1023, so a single missing key declines the line, as does any
    // text after the closing brace.
    return at_ == text_.size() && seen == (1u << kKeys.size()) - 1 && !e.TransactionId.empty();
  }

 private:
  // The position in this array is both the bit in seen and the case number in Value, so the order
  // here and the cases there have to change together.
  static constexpr std::array<std::string_view, 10> kKeys = {
      "TransactionId", "ProductId", "OriginalTransactionId", "CurrencyCode", "Receipt",
      "Kind",          "State",     "PurchaseTime",          "ExpiryTime",   "Price"};

  static int KeyIndex(std::string_view key) {
    for (size_t i = 0; i < kKeys.size(); ++i)
      if (kKeys[i] == key) return static_cast<int>(i);
    return -1;
  }

  bool Value(int index, LedgerEntry& e) {
    int64_t n = 0;
    switch (index) {
      case 0:
        return String(e.TransactionId);
      case 1:
        return String(e.ProductId);
      case 2:
        return String(e.OriginalTransactionId);
      case 3:
        return String(e.CurrencyCode);
      case 4:
        return String(e.Receipt);
      case 5:
        if (!Integer(n) || n < 0 || n > kLastKind) return false;
        e.Kind = static_cast<ProductKind>(n);
        return true;
      case 6:
        if (!Integer(n) || n < 0 || n > kLastState) return false;
        e.State = static_cast<TransactionState>(n);
        return true;
      case 7:
        return Integer(e.PurchaseTime);
      case 8:
        return Integer(e.ExpiryTime);
      // Only index 9, Price, arrives here, since Read has already turned away unknown keys.
      default:
        return Number(e.Price);
    }
  }

  void Skip() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r')) ++at_;
  }
  bool Eat(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  // Replaces out and leaves the cursor behind the closing quote. On false the cursor may stand
  // anywhere, which is harmless because the whole line is then given up.
  bool String(std::string& out) {
    if (!Eat('"')) return false;
    out.clear();
    while (at_ < text_.size()) {
      // The plain run up to the next quote or escape goes in at once, if it is valid UTF-8.
      size_t stop = at_;
      while (stop < text_.size() && text_[stop] != '"' && text_[stop] != '\\') {
        const auto c = static_cast<unsigned char>(text_[stop]);
        // JSON allows control characters in a string only in escaped form, so a raw one declines
        // the line.
        if (c < 0x20) return false;
        if (c < 0x80) {
          ++stop;
          continue;
        }
        const size_t length = TW::RH::Common::Utf8::SequenceLength(text_, stop);
        if (length == 0) return false;
        stop += length;
      }
      if (stop == text_.size()) return false;
      out.append(text_.data() + at_, stop - at_);
      // Steps over the quote or the backslash that ended the run. For a text of a, an escaped line
      // feed and b, the first run adds a, the switch adds the line feed, and the next run starts
      // at b.
      at_ = stop + 1;
      if (text_[stop] == '"') return true;
      if (at_ >= text_.size()) return false;
      switch (text_[at_++]) {
        case '"':
          out.push_back('"');
          break;
        case '\\':
          out.push_back('\\');
          break;
        case '/':
          out.push_back('/');
          break;
        case 'n':
          out.push_back('\n');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        default:
          return false;  // \u and the rest: the full reader's business
      }
    }
    return false;
  }
  // The length of the JSON number at the cursor (0 when none starts there); `integral` tells whether it has
  // neither a fraction nor an exponent.
  size_t NumberLength(bool& integral) const {
    // Works on a copy of the cursor, so the callers move at_ only once the conversion has
    // succeeded. For -1.5e3 it returns 6 with integral false.
    size_t i = at_;
    const auto digit = [this](size_t k) { return k < text_.size() && text_[k] >= '0' && text_[k] <= '9'; };
    if (i < text_.size() && text_[i] == '-') ++i;
    if (!digit(i)) return 0;
    // JSON allows no leading zeros. For 012 the length is 1, and the remaining 12 makes Read fail,
    // since it expects a comma or a brace there.
    if (text_[i] == '0') {
      ++i;
    } else {
      while (digit(i)) ++i;
    }
    integral = true;
    if (i < text_.size() && text_[i] == '.') {
      integral = false;
      if (!digit(++i)) return 0;
      while (digit(i)) ++i;
    }
    if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
      integral = false;
      ++i;
      if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
      if (!digit(i)) return 0;
      while (digit(i)) ++i;
    }
    return i - at_;
  }
  bool Integer(int64_t& out) {
    bool integral = false;
    const size_t length = NumberLength(integral);
    // A value such as 1e3 is declined even though it is whole, in line with the full reader, which
    // takes it as a floating number and refuses it for an integer field.
    if (length == 0 || !integral) return false;
    const char* begin = text_.data() + at_;
    const auto [end, error] = std::from_chars(begin, begin + length, out);
    // A number beyond int64 sets the error here; the full reader then names the field that is out
    // of range.
    if (error != std::errc() || end != begin + length) return false;
    at_ += length;
    return true;
  }
  bool Number(double& out) {
    bool integral = false;
    const size_t length = NumberLength(integral);
    if (length == 0) return false;
    const char* begin = text_.data() + at_;
    const auto [end, error] = std::from_chars(begin, begin + length, out);
    // Out of range (an overflow, or an underflow the full reader rounds its own way): the full reader
    // decides.
    if (error != std::errc() || end != begin + length || !std::isfinite(out)) return false;
    at_ += length;
    return true;
  }

  // A view into the caller's text, which has to outlive this object.
  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

// Each entry ends with a line feed, the last one too, because ReadLedger takes a missing one as a
// sign of a cut write. Line feeds inside texts are escaped by dump, so an entry cannot spread over
// two lines. dump throws on invalid UTF-8, which Save catches.
std::string LocalStore::WriteLedger(const std::vector<LedgerEntry>& entries) {
  std::string text;
  for (const auto& entry : entries) {
    text += ToJson(entry).dump();
    text += '\n';
  }
  return text;
}

std::vector<LedgerEntry> LocalStore::ReadLedger(const std::string& text,
                                                std::optional<std::string>& problem) {
  std::vector<LedgerEntry> entries;
  size_t start = 0;
  size_t line = 0;
  size_t damaged = 0;
  const auto setAside = [&](const std::string& why) {
    if (damaged++ == 0) problem = why;
  };
  while (start < text.size()) {
    ++line;
    size_t end = text.find('\n', start);
    // A last line without its end is a write cut short.
    if (end == std::string::npos) {
      setAside(fmt::format("line {0} is cut short", line));
      break;
    }
    // The view leaves out the line feed. An empty line is damaged as well, since it holds no
    // object.
    const std::string_view row(text.data() + start, end - start);
    start = end + 1;
    auto entry = ReadLedgerLine(row, LineReader::Fast);
    std::string why;
    if (!entry) entry = ReadLedgerLine(row, LineReader::Full, &why);
    if (entry) {
      entries.push_back(std::move(*entry));
    } else {
      setAside(fmt::format("line {0} is damaged: {1}", line, why));
    }
  }
  if (damaged > 1) *problem += fmt::format(" ({0} lines set aside)", damaged);
  return entries;
}

std::optional<LedgerEntry> LocalStore::ReadLedgerLine(std::string_view line, LineReader reader,
                                                      std::string* why) {
  if (reader == LineReader::Fast) {
    LedgerEntry entry;
    if (FlatLine(line).Read(entry)) return entry;
    return std::nullopt;
  }
  try {
    // With exceptions turned off a malformed line gives a discarded value, which is not an object,
    // so broken JSON and a bare number or array get the same reason.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object()) throw std::invalid_argument("not a JSON object");
    return FromJson(j);
  } catch (const std::exception& e) {
    if (why) *why = e.what();
    return std::nullopt;
  }
}

LocalStore::LocalStore(LocalStoreSettings settings, std::filesystem::path ledgerPath, Clock clock)
    : settings_(std::move(settings)), ledgerPath_(std::move(ledgerPath)), clock_(std::move(clock)) {
  for (const auto& id : settings_.UnavailableProducts) unavailable_.insert(id);
  // Without a path the ledger lives in memory only; Save stops on the same condition.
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
    Debug::LogError(fmt::format("The store's ledger {0}: {1}; {2} transactions read, the file is kept aside",
                                ledgerPath_.string(), *ledgerProblem_, ledger_.size()));
  }
}

std::optional<std::string> LocalStore::Start() {
  if (settings_.FailToStart) return settings_.StartFailureReason;
  // Pay signs a receipt for every paid transaction, so the store does not start without a key.
  // Until started_ is set, IsAvailable is false for all products.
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
  // Queued outcomes are used up one per purchase before the configured one applies again.
  if (!queued_.empty()) {
    outcome = queued_.front();
    queued_.pop_front();
  }
  if (outcome == StoreOutcome::Wait) {
    // Nothing enters the ledger yet; AnswerWaiting creates the transaction if the outcome chosen
    // then needs one.
    waiting_ = Waiting{requestId, productId};
    return;
  }
  Answer(requestId, productId, outcome);
}

bool LocalStore::AnswerWaiting(StoreOutcome outcome) {
  if (!waiting_ || outcome == StoreOutcome::Wait) return false;
  // Copied and cleared before answering, because the listener may start another purchase that has
  // to wait in the same slot.
  const Waiting waiting = *waiting_;
  waiting_.reset();
  Answer(waiting.requestId, waiting.productId, outcome);
  return true;
}

// The returned reference points into the ledger vector and holds only until the next entry is
// added, so callers copy the entry before they notify anyone.
LedgerEntry& LocalStore::NewTransaction(const std::string& productId, TransactionState state) {
  LedgerEntry entry;
  const int64_t now = clock_ ? clock_() : 0;
  // With the clock at 5000 and four entries in the ledger the id is local-5000-5.
  entry.TransactionId = fmt::format("local-{0}-{1}", now, ledger_.size() + 1);
  // Unique even when a damaged ledger was read short.
  while (Find(entry.TransactionId) != nullptr) entry.TransactionId += "x";
  entry.ProductId = productId;
  const auto kind = catalogue_.find(productId);
  // A product that was never registered counts as a consumable, so it is not delivered again once
  // acknowledged.
  entry.Kind = kind == catalogue_.end() ? ProductKind::Consumable : kind->second;
  entry.State = state;
  entry.PurchaseTime = now;
  // A first transaction is its own original; Renew replaces this with the id that began the
  // subscription.
  entry.OriginalTransactionId = entry.TransactionId;
  entry.CurrencyCode = settings_.CurrencyCode;
  ledger_.push_back(std::move(entry));
  return ledger_.back();
}

// Needs the id, product and purchase time already set, since the receipt is signed over them.
void LocalStore::Pay(LedgerEntry& entry) {
  entry.State = TransactionState::Paid;
  // An expiry of 0 means not set yet, so the end Renew has calculated is kept. The period is
  // widened to 64 bits before the multiplication: 720 hours are 2592000000 ms, more than 32 signed
  // bits hold.
  if (entry.Kind == ProductKind::Subscription && entry.ExpiryTime == 0)
    entry.ExpiryTime = entry.PurchaseTime + int64_t{settings_.SubscriptionPeriodHours} * 3600000;
  entry.Receipt =
      StoreReceipt::Sign(settings_.SigningKey, entry.TransactionId, entry.ProductId, entry.PurchaseTime);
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
      // The entry stays in the ledger as Refunded, so IAPManager reports its id again at each
      // later start. This answer carries no transaction.
      entry.State = TransactionState::Refunded;
      answer.Reason = "Refunded";
      break;
    }
    case StoreOutcome::Wait:
      return;
  }
  // Saved before the listener hears of it, because the listener may acknowledge the transaction or
  // buy again from within the call.
  Save();
  Notify(answer);
}

// Settles the oldest pending transaction; false when there is none. Request number 0 marks the
// answer as unasked, so IAPManager raises a postponed purchase or a refund signal.
bool LocalStore::SettlePending(bool paid) {
  const auto it = std::find_if(ledger_.begin(), ledger_.end(),
                               [](const LedgerEntry& e) { return e.State == TransactionState::Pending; });
  if (it == ledger_.end()) return false;
  Pay(*it);
  if (!paid) it->State = TransactionState::Refunded;
  // A copy, because a handler that starts a purchase can make the ledger vector grow and leave the
  // iterator dangling.
  const LedgerEntry settled = *it;
  Save();
  if (paid) {
    Notify(StoreAnswer{0, settled.ProductId, StoreOutcome::Success, {}, settled});
  } else {
    Notify(StoreAnswer{0, settled.ProductId, StoreOutcome::Refunded, "Refunded", settled});
  }
  return true;
}

bool LocalStore::Refund(const std::string& transactionId) {
  auto* entry = Find(transactionId);
  if (entry == nullptr) return false;
  // Noted before the state changes. Only a payment that was still pending is announced at once; a
  // refunded Paid entry is reported by IAPManager at the next start.
  const bool waited = entry->State == TransactionState::Pending;
  switch (entry->State) {
    case TransactionState::Pending:
    case TransactionState::Paid:
      entry->State = TransactionState::Refunded;
      break;
    case TransactionState::Acknowledged:
      // A separate state for goods already granted. IAPManager's check at start looks for Refunded
      // only, so these are not reported there.
      entry->State = TransactionState::RefundedAfterGrant;
      break;
    case TransactionState::Refunded:
    case TransactionState::RefundedAfterGrant:
      return false;
  }
  const LedgerEntry refunded = *entry;
  Save();
  if (waited) Notify(StoreAnswer{0, refunded.ProductId, StoreOutcome::Refunded, "Refunded", refunded});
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
  // Both values are copied out first, because NewTransaction adds to the ledger and may invalidate
  // last.
  const std::string original = last->OriginalTransactionId;
  // Renewing early loses no time: with an end at 1000 and the clock at 400 the new period starts
  // at 1000. With the clock at 5000 it starts at 5000, so the gap is not charged.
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
  // Only a Paid entry can be acknowledged. A repeated call changes and writes nothing, and a
  // refunded entry cannot turn back into a granted one.
  if (entry == nullptr || entry->State != TransactionState::Paid) return;
  entry->State = TransactionState::Acknowledged;
  Save();
}

// Paid entries come first, in ledger order, as their grants are still unconfirmed. Then follow
// acknowledged ones that are owned lastingly or still run; a subscription ending exactly now is
// left out. The result holds copies, so handlers may acknowledge while the caller loops over it.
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
    // The first matching entry seeds the maximum, so ends of 1000 and 3000 give 3000. Refunded
    // entries do not count: refunding the later one brings the answer back to 1000.
    expiry = std::max(expiry.value_or(entry.ExpiryTime), entry.ExpiryTime);
  }
  return expiry;
}

// The pointer is valid only until the ledger next grows.
LedgerEntry* LocalStore::Find(const std::string& transactionId) {
  for (auto& entry : ledger_) {
    if (entry.TransactionId == transactionId) return &entry;
  }
  return nullptr;
}

void LocalStore::Save() {
  if (ledgerPath_.empty()) return;
  try {
    // Runs for the first write after a damaged read, so the old file is put aside before the
    // readable entries replace it.
    if (moveAsideBeforeWrite_) {
      moveAsideBeforeWrite_ = false;
      if (std::filesystem::exists(ledgerPath_)) (void)TW::RH::Common::Files::MoveAside(ledgerPath_);
    }
    TW::RH::Common::Files::WriteFileAtomically(ledgerPath_, WriteLedger(ledger_));
  } catch (const std::exception& e) {
    // A failed write is only logged. The ledger in memory stays complete, and the next Save writes
    // all of it again.
    Debug::LogError(
        fmt::format("The store's ledger {0} cannot be written: {1}", ledgerPath_.string(), e.what()));
  }
}

}  // namespace TW::RH::CoreLogic::Shop
