// The DevToDev back-end. It starts its client only after checks and a delay and queues what comes
// before; it learns from the first event of each key which parameters that key carries and later sends
// only those; and it sends values typed (integer, double or text). Its client is the local sink
// "devtodev".
//
// States: created -> initialising -> initialised (queued items leave with the next call of their kind:
// events one a frame ahead of the next event, payments and impressions at once ahead of the next one),
// failed (no network or too little memory: nothing is queued or sent for the rest of the run), or stuck
// (the client never reported its start: everything stays queued). Each queue keeps at most 1,000
// entries; the oldest go first, and the drops are counted.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/Analytics/Data/AnalyticsDataContainer.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Analytics/AnalyticsSink.h"
#include "ScenicLogic/Analytics/BaseAnalyticsProvider.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Analytics::Impl {

struct DevToDevEventValidationParams {
  std::string Id;
  std::vector<std::string> ParamsList;
};

struct RevenueData {
  std::string ProductId;
  float Revenue = 0.0f;
  std::string TransactionID;
  std::string CurrencyCode;
  std::string IAPProductReceipt;
};

struct DevToDevServices {
  // The client's stand-in; must outlive the back-end.
  AnalyticsSink* client = nullptr;
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  Engine::Log* log = nullptr;
  std::string appKey;
  bool inEditor = false;
  // The client's most verbose logging in a development build, none otherwise.
  bool developmentBuild = false;
  std::function<bool()> networkReachable = [] { return true; };
  std::function<bool()> enoughRam = [] { return true; };
  // When false the stand-in client never reports its start (the stuck state).
  bool clientReportsStart = true;
};

// How a value is sent: 64-bit integer ("12", "-3", "1,000", " 7 ", "5-"), else double ("2.5", "1e3"),
// else text.
[[nodiscard]] SinkValue TypedValue(std::string_view value, bool leaveAsString);
// An int32 as int.Parse reads one (white space and a leading sign), or none.
[[nodiscard]] std::optional<int32_t> ParseInt32(std::string_view value);

class DevToDevAnalyticsProvider final : public BaseAnalyticsProvider {
 public:
  static constexpr std::string_view kName = "DevToDev analytics";
  static constexpr double DelayBeforeInitialization = 3.0;
  static constexpr std::string_view LevelUpEventKey = "am_hero_level_up";
  static constexpr std::string_view IgnoredUserIdKey = "userID";
  static constexpr std::string_view IgnoredDateKey = "date";
  static constexpr size_t kMaxQueued = 1000;

  // Keeps nothing of `data`.
  DevToDevAnalyticsProvider(DevToDevServices services,
                            const CoreLogic::Analytics::Data::DevToDevCommonData& data);
  ~DevToDevAnalyticsProvider() override;

  // Completes when the attempt to start the client is over, whatever its outcome.
  Engine::Tasks::Task<> Initialize();
  Engine::Tasks::Task<> DelayBeforeStartInitialization();

  [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
  [[nodiscard]] bool IsFailInitialized() const { return isFailInitialized_; }
  [[nodiscard]] size_t QueuedEvents() const { return customEventsQueue_.size(); }
  [[nodiscard]] int64_t DroppedCount() const { return dropped_; }
  // The parameters kept of `params` for the learned set of `key`; warnings for the others.
  [[nodiscard]] AnalyticsParams GetValidatedParameters(const std::string& key,
                                                       const AnalyticsParams& params) const;

 protected:
  void SendEventImpl(const std::string& key, const AnalyticsParams& params) override;
  void SendRevenueImpl(const std::string& productId, float revenue, const std::string& transactionID,
                       const std::string& currencyCode, const std::string& iapProductReceipt) override;
  void SendAdRevenueImpl(const AdRevenue& adRevenue) override;

 private:
  struct QueuedEvent {
    std::string name;
    AnalyticsParams eventParams;
  };
  struct QueuedRevenue {
    std::string transactionID;
    float revenue = 0.0f;
    std::string productId;
    std::string currencyCode;
  };

  Engine::Tasks::Task<> SendQueued(std::string key, AnalyticsParams params);
  void SendCustomEvent(const std::string& key, const AnalyticsParams& params);
  void ReportPayment(const QueuedRevenue& revenue);
  void ReportAdImpression(const AdRevenue& adRevenue);
  void OnInitialized();
  template <class T>
  void Enqueue(std::deque<T>& queue, T item, std::string_view what);

  DevToDevServices services_;
  std::deque<QueuedEvent> customEventsQueue_;
  std::deque<QueuedRevenue> revenueEventsQueue_;
  std::deque<AdRevenue> adRevenueEventsQueue_;
  std::vector<DevToDevEventValidationParams> validationParams_;
  AnalyticsParams validatedParams_;
  bool isInitialized_ = false;
  bool isFailInitialized_ = false;
  int64_t dropped_ = 0;
  bool droppedSaid_ = false;
  Engine::Tasks::CancellationSource lifetime_;
};

}  // namespace TW::RH::ScenicLogic::Analytics::Impl
