/*
 * Passes the game's analytics calls on to a list of back-ends that a coroutine builds up step by
 * step. SendEvent joins the event's parameters with the device's, makes the keys unique and then
 * queues or delivers the event, depending on initialized_. That flag is set by the end of the
 * start steps or by the timeout running beside them, whichever comes first. Setting it sends
 * nothing: the next SendEvent empties the queue. Revenue and attribution calls skip the queue and
 * go straight through ForEachProvider, which keeps one back-end's exception away from the others.
 */
#include "ScenicLogic/Analytics/AnalyticsProvider.h"

#include <exception>
#include <unordered_map>

#include <fmt/format.h>

#include "CoreLogic/Debug.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/Analytics/DeviceParameters.h"

namespace TW::RH::ScenicLogic::Analytics {

// The device parameters are copied from services_, because the argument has been moved from by
// then; this relies on services_ being declared before defaultStaticParams_. The first live object
// becomes the instance, and a second one leaves it alone.
AnalyticsProvider::AnalyticsProvider(AnalyticsProviderServices services)
    : services_(std::move(services)), defaultStaticParams_(services_.deviceParams) {
  if (instance_ == nullptr) instance_ = this;
}

// Cancels the waits that took this object's token. The instance is cleared just by the object it
// points to, so destroying a second one leaves the first reachable.
AnalyticsProvider::~AnalyticsProvider() {
  lifetime_.Cancel();
  if (instance_ == this) instance_ = nullptr;
}

Engine::Tasks::Task<> AnalyticsProvider::InitializeAnalyticsProvider(
    std::vector<AnalyticsBackendStep> steps) {
  const auto token = lifetime_.Token();
  // Runs beside the steps, so their delays and starts count towards the 60 s.
  Engine::Tasks::Forget(ReadyTimeout());
  for (auto& step : steps) {
    if (step.delayGameSeconds > 0.0)
      co_await services_.scheduler->Delay(step.delayGameSeconds, Engine::Tasks::TimeKind::Game, token);
    std::shared_ptr<IAnalyticsProvider> provider;
    try {
      provider = step.make();
    } catch (const std::exception& error) {
      if (services_.log != nullptr)
        services_.log->Error(fmt::format("Analytics: {} cannot be started: {}", step.name, error.what()));
      continue;
    }
    if (!provider) continue;
    co_await services_.scheduler->NextFrame(token);
    // Added before its own start: from here on it gets revenue and attribution calls, and events
    // too if the timeout has already marked the fan-out ready.
    providers_.push_back(provider);
    if (!step.start) continue;
    std::exception_ptr failure;
    try {
      co_await step.start(*provider);
    } catch (const Engine::Tasks::TaskCanceled&) {
      // Cancellation leaves the whole sequence; without this clause the catch-all below would
      // treat it as a failed back-end and go on with the next step.
      throw;
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      if (services_.log != nullptr)
        services_.log->Error(fmt::format("Analytics: {} cannot be started: {}", step.name,
                                         Engine::Tasks::DescribeFailure(failure)));
      std::erase(providers_, provider);
    }
  }
  initialized_ = true;
}

Engine::Tasks::Task<> AnalyticsProvider::ReadyTimeout() {
  co_await services_.scheduler->Delay(kReadyTimeoutSeconds, Engine::Tasks::TimeKind::Real, lifetime_.Token());
  // When the steps are not over by now they still go on afterwards, and a back-end added later
  // misses the events delivered before it.
  if (initialized_) co_return;
  initialized_ = true;
  if (services_.log != nullptr)
    services_.log->Warning(
        fmt::format("Analytics: not ready {} s after the start; going on with {} back-ends",
                    kReadyTimeoutSeconds, providers_.size()));
}

bool AnalyticsProvider::MakeKeysUnique(AnalyticsParams& params) {
  bool repeated = false;
  // Searches in pairs first, so a list without repeats returns before the map is built.
  for (size_t i = 1; i < params.size() && !repeated; ++i)
    for (size_t j = 0; j < i; ++j)
      if (params[j].Key == params[i].Key) {
        repeated = true;
        break;
      }
  if (!repeated) return false;
  std::unordered_map<std::string, int> seen;
  // The original keys are all entered before a new one is formed, so a suffix cannot take the name
  // of a later parameter. With a, a, a_2 the second a finds a_2 taken, raises its count to 3 and
  // becomes a_3, while a_2 keeps its name.
  for (const auto& param : params) seen.emplace(param.Key, 0);
  for (auto& param : params) {
    int& count = seen[param.Key];
    if (++count == 1) continue;
    std::string key;
    do {
      key = fmt::format("{}_{}", param.Key, count);
    } while (seen.contains(key) && ++count);
    seen.emplace(key, 1);
    param.Key = std::move(key);
  }
  return true;
}

template <class Call>
void AnalyticsProvider::ForEachProvider(std::string_view what, const Call& call) {
  // Read once: a back-end added during the calls waits for the next one.
  const size_t count = providers_.size();
  // Goes by index because a call that adds a back-end may move the vector's storage. The size is
  // checked again since a failed start erases its back-end and can shorten the list.
  for (size_t i = 0; i < count && i < providers_.size(); ++i) {
    IAnalyticsProvider& provider = *providers_[i];
    try {
      call(provider);
    } catch (const std::exception& error) {
      if (services_.log != nullptr)
        services_.log->Error(
            fmt::format("Analytics: {} failed in {}: {}", provider.Name(), what, error.what()));
    } catch (...) {
      if (services_.log != nullptr)
        services_.log->Error(fmt::format("Analytics: {} failed in {}", provider.Name(), what));
    }
  }
}

void AnalyticsProvider::Deliver(const std::string& key, const AnalyticsParams& params) {
  ForEachProvider(key, [&](IAnalyticsProvider& provider) { provider.SendEvent(key, params); });
}

void AnalyticsProvider::WriteDump(const std::string& key, const AnalyticsParams& params) const {
  std::string text = fmt::format("<color=green>analytics event sending [{}]</color>", key);
  for (const auto& param : params) {
    const std::string value = param.Key == "userID" ? RedactedId(param.Value) : param.Value;
    text += fmt::format("\n<color=green>[{}]</color> - <color=red>[{}]</color> : <color=black>[{}]</color>",
                        key, param.Key, value);
  }
  CoreLogic::Debug::Log(text);
}

void AnalyticsProvider::SendEvent(const std::string& key, const AnalyticsParams& params) {
  AnalyticsParams full;
  full.reserve(params.size() + defaultStaticParams_.size());
  // The event's own parameters come first, so on a shared key they keep the name and the device
  // parameter gets the suffix.
  full.insert(full.end(), params.begin(), params.end());
  full.insert(full.end(), defaultStaticParams_.begin(), defaultStaticParams_.end());
  MakeKeysUnique(full);
  // Written on arrival with the final keys, so a held event is dumped once, even if it is dropped
  // later.
  if (services_.logEnabled && (services_.inEditor || services_.enableCheats)) WriteDump(key, full);

  if (!initialized_) {
    if (customEventsQueue_.size() >= kMaxHeldEvents) {
      // One out and one in keeps the queue at its limit. The counter goes on with each loss, but
      // the warning comes just with the first.
      customEventsQueue_.pop_front();
      if (dropped_++ == 0 && services_.log != nullptr)
        services_.log->Warning(fmt::format(
            "Analytics: {} events are held before the start; the oldest are dropped", kMaxHeldEvents));
    }
    customEventsQueue_.push_back({key, std::move(full)});
    return;
  }
  while (!customEventsQueue_.empty()) {
    // Taken off the queue before delivery, so a back-end that sends an event from inside this call
    // does not deliver the same one again.
    const HeldEvent held = std::move(customEventsQueue_.front());
    customEventsQueue_.pop_front();
    Deliver(held.name, held.eventParams);
  }
  Deliver(key, full);
}

void AnalyticsProvider::SendRevenue(const std::string& productId, float revenue,
                                    const std::string& transactionID, const std::string& currencyCode,
                                    const std::string& iapProductReceipt) {
  ForEachProvider("SendRevenue", [&](IAnalyticsProvider& provider) {
    provider.SendRevenue(productId, revenue, transactionID, currencyCode, iapProductReceipt);
  });
}

void AnalyticsProvider::SendAdRevenue(const AdRevenue& adRevenue) {
  ForEachProvider("SendAdRevenue", [&](IAnalyticsProvider& provider) { provider.SendAdRevenue(adRevenue); });
}

void AnalyticsProvider::OnConversionDataSuccess(const ConversionDataEvent& e) {
  ForEachProvider("OnConversionDataSuccess",
                  [&](IAnalyticsProvider& provider) { provider.OnConversionDataSuccess(e); });
}

}  // namespace TW::RH::ScenicLogic::Analytics
