/*
 * Sends events, payments and ad impressions to the client sink with typed values, but only after
 * start-up has succeeded. `Initialize` checks network and memory, waits, writes init and may then
 * mark the provider started. Until that mark, sends collect in three bounded queues; after a
 * failed check they are dropped. Starting does not flush the queues: the next send of the same
 * kind does, with payments and impressions drained at once and events spread over frames. Event
 * parameters are also filtered by the names seen when their event was first sent.
 */
#include "ScenicLogic/Analytics/Impl/DevToDevAnalyticsProvider.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"

namespace TW::RH::ScenicLogic::Analytics::Impl {

namespace {

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Returns a view into the caller's text, which must stay alive while the result is used; text of
// white space alone gives an empty view.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

// Unlike `std::isdigit` this ignores the locale and accepts negative char values.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Sign before or after, digits with thousands separators, a point with zeros only after it.
std::optional<int64_t> ParseInt64Number(std::string_view text) {
  // "1,200" gives 1200, "5-" gives -5 and "3.00" gives 3, while "3.5" gives nothing.
  text = Trim(text);
  bool negative = false;
  // One sign at most is removed. In "-5-" the trailing sign stays behind and fails the digit test
  // below.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  } else if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
    negative = text.back() == '-';
    text.remove_suffix(1);
  }
  // A digit must come first, so ".5" and ",5" are refused here.
  if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  uint64_t magnitude = 0;
  size_t i = 0;
  for (; i < text.size() && text[i] != '.'; ++i) {
    if (text[i] == ',') continue;
    if (!IsDigit(text[i])) return std::nullopt;
    const auto digit = static_cast<uint64_t>(text[i] - '0');
    // Tested before the multiplication, because unsigned arithmetic would wrap silently and let a
    // huge number pass as a small one.
    if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  // Steps over the point first. Without a point `i` already equals the size, and the loop does not
  // run.
  for (++i; i < text.size(); ++i)
    if (text[i] != '0') return std::nullopt;  // a fraction is no integer
  constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  if (negative) {
    // The negative range reaches one further than the positive. That last magnitude does not fit
    // int64_t before negation, so the minimum is returned directly.
    if (magnitude > kMax + 1) return std::nullopt;
    return magnitude == kMax + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
  }
  if (magnitude > kMax) return std::nullopt;
  return static_cast<int64_t>(magnitude);
}

// A leading sign, digits with one point, an exponent.
std::optional<double> ParseDoubleFloat(std::string_view text) {
  // The syntax is checked by hand because `from_chars` alone would accept "inf" or just the front
  // of "12abc". Commas are not allowed here, so "1,200.5" is no number.
  text = Trim(text);
  std::string_view body = text;
  if (!body.empty() && (body.front() == '-' || body.front() == '+')) body.remove_prefix(1);
  size_t i = 0;
  size_t digits = 0;
  while (i < body.size() && IsDigit(body[i])) ++i, ++digits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && IsDigit(body[i])) ++i, ++digits;
  }
  // Digits on both sides of the point are counted together: ".5" and "5." pass, a lone "." does
  // not.
  if (digits == 0) return std::nullopt;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '-' || body[i] == '+')) ++i;
    size_t exponentDigits = 0;
    while (i < body.size() && IsDigit(body[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != body.size()) return std::nullopt;
  // `from_chars` rejects a leading plus, so it is cut off. At least one digit was found, so the
  // text is not empty.
  std::string clean(text.front() == '+' ? text.substr(1) : text);
  double value = 0.0;
  const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    const bool tiny = clean.find_first_of("eE") != std::string::npos && clean.find("e-") != std::string::npos;
    const bool negative = clean.front() == '-';
    if (tiny) return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

// The integer reading goes first, so "10" and "10.0" both become the integer 10, and "1e3" becomes
// the double 1000. A whole number too large for int64_t falls through to double. `leaveAsString`
// protects texts such as "00123", which would otherwise turn into 123. Text results keep the
// original white space.
SinkValue TypedValue(std::string_view value, bool leaveAsString) {
  if (leaveAsString) return SinkValue::Text(std::string(value));
  if (const auto integer = ParseInt64Number(value)) return SinkValue::Int(*integer);
  if (const auto number = ParseDoubleFloat(value)) return SinkValue::Double(*number);
  return SinkValue::Text(std::string(value));
}

// Stricter than the 64-bit reader: after trimming it takes one leading sign and digits, with no
// separators, point or trailing sign.
std::optional<int32_t> ParseInt32(std::string_view value) {
  std::string_view text = Trim(value);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int64_t magnitude = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // Stopping here keeps the 64-bit sum from overflowing on long input. Exactly 2^31 is let
    // through because "-2147483648" is valid; the range check below then refuses the positive
    // 2147483648.
    if (magnitude > int64_t{1} << 31) return std::nullopt;
  }
  const int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > std::numeric_limits<int32_t>::max() || signedValue < std::numeric_limits<int32_t>::min())
    return std::nullopt;
  return static_cast<int32_t>(signedValue);
}

DevToDevAnalyticsProvider::DevToDevAnalyticsProvider(DevToDevServices services,
                                                     const CoreLogic::Analytics::Data::DevToDevCommonData&)
    : BaseAnalyticsProvider(std::string(kName), services.inEditor, services.log),
      services_(std::move(services)) {}

DevToDevAnalyticsProvider::~DevToDevAnalyticsProvider() {
  // Sends waiting for their next frame end here, before the queues go.
  lifetime_.Cancel();
}

Engine::Tasks::Task<> DevToDevAnalyticsProvider::DelayBeforeStartInitialization() {
  // Counted in real time, so game time scaling does not stretch the wait; the token ties it to
  // this provider's lifetime.
  co_await services_.scheduler->Delay(DelayBeforeInitialization, Engine::Tasks::TimeKind::Real,
                                      lifetime_.Token());
}

Engine::Tasks::Task<> DevToDevAnalyticsProvider::Initialize() {
  if (!Enable()) co_return;
  if (!services_.networkReachable()) {
    if (log_ != nullptr) log_->Info("[DevToDev]: Initialization Failed: Network Not Reachable");
    // From here on every send returns early, before it reaches a queue or the client.
    isFailInitialized_ = true;
    co_return;
  }
  if (!services_.enoughRam()) {
    if (log_ != nullptr) log_->Info("[DevToDev]: Initialization Failed: Low RAM Memory on Device");
    isFailInitialized_ = true;
    co_return;
  }
  // Network and memory are checked before the wait and not again after it.
  co_await DelayBeforeStartInitialization();
  // If the write throws, the error is logged and neither flag is set, so sends keep queueing.
  try {
    services_.client->WritePlain("init", "",
                                 {{"app_key_set", services_.appKey.empty() ? "false" : "true"},
                                  {"log_level", services_.developmentBuild ? "verbose" : "no_logs"}});
    // If the client does not report its start, sends go on queueing until `OnInitialized` is
    // called.
    if (services_.clientReportsStart) OnInitialized();
  } catch (const std::exception& error) {
    if (log_ != nullptr) log_->Error(std::string("DevToDev initialization error: ") + error.what());
  }
}

void DevToDevAnalyticsProvider::OnInitialized() {
  isInitialized_ = true;
  if (log_ != nullptr) log_->Info("[DevToDev]: Initialization successful!");
}

template <class T>
void DevToDevAnalyticsProvider::Enqueue(std::deque<T>& queue, T item, std::string_view what) {
  // A full queue loses its oldest entry to make room for the new one. Each loss is counted, but
  // the warning comes once for all queues together, so it names only the first that overflowed.
  if (queue.size() >= kMaxQueued) {
    queue.pop_front();
    ++dropped_;
    if (!droppedSaid_ && log_ != nullptr)
      log_->Warning(fmt::format("[DevToDev]: the {} queue is full at {}; the oldest entries are dropped",
                                what, kMaxQueued));
    droppedSaid_ = true;
  }
  queue.push_back(std::move(item));
}

void DevToDevAnalyticsProvider::SendEventImpl(const std::string& key, const AnalyticsParams& params) {
  if (!Enable() || isFailInitialized_) return;
  // The first send of a key fixes its allowed parameter names, even while the provider is still
  // queueing. If an event first comes with a and b and later with a and c, the later one keeps a
  // and loses c with a warning.
  const bool known = std::any_of(validationParams_.begin(), validationParams_.end(),
                                 [&key](const auto& entry) { return entry.Id == key; });
  if (!known) {
    DevToDevEventValidationParams entry{key, {}};
    entry.ParamsList.reserve(params.size());
    for (const auto& param : params) entry.ParamsList.push_back(param.Key);
    validationParams_.push_back(std::move(entry));
    if (log_ != nullptr && log_->IsAllowed(Engine::LogType::Log))
      log_->Info(fmt::format("[DevToDev]: validation parameters added for {}", key));
  }
  if (!isInitialized_) {
    Enqueue(customEventsQueue_, QueuedEvent{key, params}, "event");
    return;
  }
  if (customEventsQueue_.empty()) {
    // The common case needs no routine: nothing is waiting.
    validatedParams_ = GetValidatedParameters(key, params);
    SendCustomEvent(key, validatedParams_);
    return;
  }
  // Older events are still waiting, so this one goes behind them.
  Engine::Tasks::Forget(SendQueued(key, params));
}

// Key and parameters are taken by value because the routine can outlive the caller's references.
// With two events waiting, they go out one frame apart and the new one follows a frame after the
// second.
Engine::Tasks::Task<> DevToDevAnalyticsProvider::SendQueued(std::string key, AnalyticsParams params) {
  validatedParams_.clear();
  const auto token = lifetime_.Token();
  for (;;) {
    if (customEventsQueue_.empty()) {
      validatedParams_ = GetValidatedParameters(key, params);
      SendCustomEvent(key, validatedParams_);
      co_return;
    }
    // Taken off the queue before the wait, so another such routine running in the meantime cannot
    // send the same entry.
    QueuedEvent next = std::move(customEventsQueue_.front());
    customEventsQueue_.pop_front();
    const AnalyticsParams filtered = GetValidatedParameters(next.name, next.eventParams);
    if (filtered.empty()) continue;
    SendCustomEvent(next.name, filtered);
    co_await services_.scheduler->NextFrame(token);
  }
}

// Compares names only, not values; order and repeated parameters are kept.
AnalyticsParams DevToDevAnalyticsProvider::GetValidatedParameters(const std::string& key,
                                                                  const AnalyticsParams& params) const {
  const auto entry = std::find_if(validationParams_.begin(), validationParams_.end(),
                                  [&key](const auto& e) { return e.Id == key; });
  // `SendEventImpl` registers a key before it sends or queues the event, so its own calls find an
  // entry.
  if (entry == validationParams_.end()) {
    if (log_ != nullptr) log_->Error(fmt::format("[DevToDev]: no validation info for the event {}", key));
    return {};
  }
  AnalyticsParams kept;
  kept.reserve(params.size());
  for (const auto& param : params) {
    if (std::find(entry->ParamsList.begin(), entry->ParamsList.end(), param.Key) != entry->ParamsList.end()) {
      kept.push_back(param);
    } else if (log_ != nullptr) {
      log_->Warning(
          fmt::format("[DevToDev]: parameter {} of the event {} failed to validate", param.Key, key));
    }
  }
  return kept;
}

void DevToDevAnalyticsProvider::SendCustomEvent(const std::string& key, const AnalyticsParams& params) {
  std::vector<SinkParam> list;
  list.reserve(params.size());
  for (const auto& param : params) {
    // These two keys pass validation but are left out of the written event.
    if (param.Key == IgnoredUserIdKey || param.Key == IgnoredDateKey) continue;
    list.push_back({param.Key, TypedValue(param.Value, param.LeaveAsString)});
  }
  services_.client->Write("event", key, std::move(list));
  if (key != LevelUpEventKey) return;
  // Reads `params` because `list` has been moved into the write above. "12" writes level 12; a
  // value that is no 32-bit integer, such as "12.5", is passed over, and the first readable one
  // ends the search.
  for (const auto& param : params) {
    if (param.Key != "lvl_num") continue;
    if (const auto level = ParseInt32(param.Value)) {
      services_.client->Write("level_up", "", {{"level", SinkValue::Int(*level)}});
      return;
    }
  }
}

// The ids go as text without `TypedValue`, so an order id made of digits is not turned into a
// number.
void DevToDevAnalyticsProvider::ReportPayment(const QueuedRevenue& revenue) {
  services_.client->Write("payment", "",
                          {{"order_id", SinkValue::Text(revenue.transactionID)},
                           {"price", SinkValue::Double(static_cast<double>(revenue.revenue))},
                           {"product_id", SinkValue::Text(revenue.productId)},
                           {"currency", SinkValue::Text(revenue.currencyCode)}});
}

void DevToDevAnalyticsProvider::ReportAdImpression(const AdRevenue& adRevenue) {
  services_.client->Write("ad_impression", "",
                          {{"network", SinkValue::Text(adRevenue.NetworkName)},
                           {"revenue", SinkValue::Double(adRevenue.Revenue)},
                           {"placement", SinkValue::Text(adRevenue.Placement)},
                           {"ad_unit", SinkValue::Text(adRevenue.AdUnitIdentifier)}});
}

// The receipt parameter is unnamed because this client is not given it.
void DevToDevAnalyticsProvider::SendRevenueImpl(const std::string& productId, float revenue,
                                                const std::string& transactionID,
                                                const std::string& currencyCode, const std::string&) {
  if (!Enable() || isFailInitialized_) return;
  QueuedRevenue entry{transactionID, revenue, productId, currencyCode};
  if (!isInitialized_) {
    Enqueue(revenueEventsQueue_, std::move(entry), "revenue");
    return;
  }
  // Drains without waiting for frames, so the payments leave in the order they came and the
  // current one goes last. Each is removed before its write, so one whose write throws is not
  // repeated.
  while (!revenueEventsQueue_.empty()) {
    const QueuedRevenue queued = std::move(revenueEventsQueue_.front());
    revenueEventsQueue_.pop_front();
    ReportPayment(queued);
  }
  ReportPayment(entry);
}

void DevToDevAnalyticsProvider::SendAdRevenueImpl(const AdRevenue& adRevenue) {
  if (!Enable() || isFailInitialized_) return;
  if (!isInitialized_) {
    // The queue keeps its own copy, since the reference belongs to the caller.
    Enqueue(adRevenueEventsQueue_, adRevenue, "ad revenue");
    return;
  }
  // Same order as for payments: waiting impressions first, then the current one.
  while (!adRevenueEventsQueue_.empty()) {
    const AdRevenue queued = std::move(adRevenueEventsQueue_.front());
    adRevenueEventsQueue_.pop_front();
    ReportAdImpression(queued);
  }
  ReportAdImpression(adRevenue);
}

}  // namespace TW::RH::ScenicLogic::Analytics::Impl
