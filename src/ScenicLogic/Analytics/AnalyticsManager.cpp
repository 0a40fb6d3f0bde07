/*
 * Carries game callbacks, revenue and attribution to the analytics fan-out. OnStateLoaded opens
 * the subscriptions and Dispose closes them; in between, level-ups and low-memory notices fill a
 * parameter list and go through SendStandard, which stamps it and calls SendEvent. Revenue has its
 * own calls behind the IsTester gate, while attribution is gated by a flag in the saved record.
 * The state must be in place before the load, save and attribution handlers run, since they read
 * it directly.
 */
#include "ScenicLogic/Analytics/AnalyticsManager.h"

#include <chrono>

#include <fmt/format.h>

#include "Common/SystemRandom.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/TimeManagement/TimeManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "ScenicLogic/Tester/TesterManager.h"

namespace TW::RH::ScenicLogic::Analytics {

// Only stores what it is given. Signals are connected in OnStateLoaded, because the handlers
// depend on the loaded record.
AnalyticsManager::AnalyticsManager(
    std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state, std::shared_ptr<CoreLogic::ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager,
    std::shared_ptr<CoreLogic::TimeManagement::TimeManager> timeManager,
    std::shared_ptr<CoreLogic::Currency::CurrencyManager> currencyManager,
    std::shared_ptr<const CoreLogic::TimeManagement::TimeTool> timeTool,
    std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaryManager,
    std::shared_ptr<const CoreLogic::Configurations::MainConfig> config,
    AnalyticsManagerEnvironment environment)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      battleManager_(std::move(battleManager)),
      timeManager_(std::move(timeManager)),
      currencyManager_(std::move(currencyManager)),
      timeTool_(std::move(timeTool)),
      mercenaryManager_(std::move(mercenaryManager)),
      config_(std::move(config)),
      environment_(std::move(environment)) {}

// The connected handlers capture `this`, so they must go before the members do. After an earlier
// explicit Dispose this is a second run, so the steps there have to bear repetition.
AnalyticsManager::~AnalyticsManager() {
  Dispose();
}

void AnalyticsManager::CreateNewState() {
  state_ = std::make_shared<AnalyticsManagerState>();
}

void AnalyticsManager::OnStateLoaded() {
  // The device id is not logged: a tester's install is only named as one.
  if (IsTester()) LogDebug("This install is a tester's: no purchase or ad revenue is reported");
  // Runs only while nothing has been drawn; both outcomes replace NotInitialized, so a saved
  // result is kept on later loads.
  if (state_->MonsterKilledEvent == AnalyticsEventFilter::NotInitialized) {
    // Seeded from the game clock, which tests lock: the same install start draws the same.
    const int64_t now = timeTool_ ? timeTool_->GetTimestamp().value : 0;
    // Keeps the low 32 bits of the timestamp as the seed: 4294967301 (2^32 + 5) gives 5.
    TW::RH::Common::SystemRandom random(static_cast<int32_t>(static_cast<uint32_t>(now)));
    state_->MonsterKilledEvent =
        random.Next(5) == 0 ? AnalyticsEventFilter::Send : AnalyticsEventFilter::Ignore;
  }
  // Must come before DayRestored is connected, as that handler calls ResetCounters on this object.
  analyticsAdvertisement_.Init(*state_);
  if (timeManager_) connections_.push_back(timeManager_->DayRestored.Connect([this] { OnDayRestored(); }));
  if (environment_.lowMemory)
    connections_.push_back(environment_.lowMemory->Connect([this] { OnLowMemory(); }));
  SubscribeCatalogue();
  if (battleManager_)
    connections_.push_back(battleManager_->LevelUp().Connect([this](int32_t level) { OnLevelUp(level); }));
}

// Overwrites the previous value instead of adding to it, so SessionTime is not a total over runs.
// Without a clock it becomes 0.
void AnalyticsManager::OnStateBeforeSave() {
  state_->SessionTime =
      environment_.gameTimeSeconds ? static_cast<float>(environment_.gameTimeSeconds()) : 0.0f;
}

void AnalyticsManager::Dispose() {
  connections_.clear();
  UnSubscribeCatalogue();
}

// The callable stays in environment_ while its task is awaited, so the manager has to outlive this
// task.
Engine::Tasks::Task<> AnalyticsManager::InitializeAnalyticsProviders() {
  if (environment_.initializeFanOut) co_await environment_.initializeFanOut();
}

// ---- the two paths --------------------------------------------------------------------------------

std::string AnalyticsManager::AccountLevel() const {
  // Any missing link in the chain gives "1", so the parameter is present in every standard event.
  if (!battleManager_ || !battleManager_->State() || !battleManager_->State()->ProgressionState) return "1";
  return std::to_string(battleManager_->State()->ProgressionState->level);
}

std::string AnalyticsManager::FormatDate(int64_t unixMilliseconds) {
  using namespace std::chrono;
  const sys_time<milliseconds> moment{milliseconds(unixMilliseconds)};
  // Rounds down, not toward zero, so moments before 1970 stay on the right day: -1 ms gives
  // "12/31/1969 23:59:59". For 86461000 ms the day is 1 January plus one and 61 seconds remain,
  // giving "01/02/1970 00:01:01".
  const auto day = floor<days>(moment);
  const year_month_day date{day};
  const hh_mm_ss clock{floor<seconds>(moment - day)};
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), static_cast<int>(date.year()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

// Without a clock the text is the epoch, "01/01/1970 00:00:00".
std::string AnalyticsManager::Date() const {
  return FormatDate(timeTool_ ? timeTool_->GetTimestamp().value : 0);
}

void AnalyticsManager::SendStandard(const std::string& key, AnalyticsParams& params) {
  // The list is emptied on failure as well as on success, because callers may refill it; otherwise
  // the next event would carry this one's parameters and stamps.
  try {
    params.emplace_back("account_level", AccountLevel());
    params.emplace_back("date", Date());
    SendEvent(key, params);
  } catch (...) {
    params.clear();
    throw;
  }
  params.clear();
}

// There is no tester gate here: a tester's ordinary events still go out, and only the revenue
// calls hold them back. Without a fan-out the event is dropped.
void AnalyticsManager::SendEvent(const std::string& key, const AnalyticsParams& params) {
  if (environment_.fanOut) environment_.fanOut->SendEvent(key, params);
}

// Asking is also marking: the first call for a type returns false and records it, the second
// returns true. Call it only when the event is about to be sent, since a failed send leaves the
// type marked.
bool AnalyticsManager::HasBeenSent(std::type_index type) {
  for (const auto& used : usedEvents_)
    if (used == type) return true;
  usedEvents_.push_back(type);
  return false;
}

bool AnalyticsManager::IsTester() const {
  return environment_.testers && environment_.testers->IsTester();
}

// `currencyType` must be the number of a CurrencyType value, as it is cast straight to the enum.
int64_t AnalyticsManager::Balance(int32_t currencyType) const {
  return currencyManager_ ? currencyManager_->GetCurrencyAmount(
                                static_cast<CoreLogic::Currency::CurrencyType>(currencyType))
                          : 0;
}

// ---- revenue and attribution ------------------------------------------------------------------------

void AnalyticsManager::SendRevenue(const std::string& productId, float revenue,
                                   const std::string& transactionID, const std::string& currencyCode,
                                   const std::string& iapProductReceipt) {
  // Written before the tester check, so a tester's purchase shows in the log though it is not
  // sent. A missing config counts as cheats off. The receipt is left out of the text.
  if (environment_.logEnabled && (environment_.inEditor || (config_ && config_->EnableCheats))) {
    std::string text = "<color=green>analytics revenue sending</color>\n";
    text += fmt::format("<color=red>[productId]</color> : <color=black>[{}]</color>\n", productId);
    text += fmt::format("<color=red>[revenue]</color> : <color=black>[{}]</color>\n", FormatGeneral(revenue));
    text += fmt::format("<color=red>[transactionID]</color> : <color=black>[{}]</color>\n", transactionID);
    text += fmt::format("<color=red>[currencyCode]</color> : <color=black>[{}]</color>", currencyCode);
    LogDebug(text);
  }
  if (IsTester()) return;
  if (environment_.fanOut)
    environment_.fanOut->SendRevenue(productId, revenue, transactionID, currencyCode, iapProductReceipt);
}

void AnalyticsManager::SendAdRevenue(const AdRevenue& adRevenue) {
  // Stops both reports below: the fan-out's own ad revenue call and the "ad_revenue" event.
  if (IsTester()) return;
  if (environment_.fanOut) environment_.fanOut->SendAdRevenue(adRevenue);
  AnalyticsParams params;
  // Formatted here because passing the double itself would pick the round-trip form: 0.1 + 0.2
  // reads "0.3" this way, not "0.30000000000000004".
  params.emplace_back("revenue", FormatDouble(adRevenue.Revenue));
  params.emplace_back("currency", adRevenue.Currency);
  params.emplace_back("placement", adRevenue.Placement);
  params.emplace_back("ad_format", adRevenue.AdFormat);
  params.emplace_back("ad_platform", adRevenue.AdPlatform);
  params.emplace_back("network_name", adRevenue.NetworkName);
  params.emplace_back("ad_unit_identifier", adRevenue.AdUnitIdentifier);
  params.emplace_back("creative_identifier", adRevenue.CreativeIdentifier);
  // Marked as text so that a placement made only of digits isn't turned into a number.
  params.emplace_back("network_placement", adRevenue.NetworkPlacement, true);
  params.emplace_back("revenue_precision", adRevenue.RevenuePrecision);
  SendStandard("ad_revenue", params);
}

void AnalyticsManager::OnConversionDataSuccess(const ConversionDataEvent& e) {
  if (state_->HasSendConversionData) return;
  if (environment_.fanOut) environment_.fanOut->OnConversionDataSuccess(e);
  // Set after the hand-over, so if that throws, the next result is tried again. Being part of the
  // saved record, the flag also holds in later runs.
  state_->HasSendConversionData = true;
}

// ---- direct callbacks -------------------------------------------------------------------------------

void AnalyticsManager::OnLevelUp(int32_t level) {
  // "lvl_num" is the level the signal brought, while "account_level" is read from the battle state
  // at sending time.
  AnalyticsParams params;
  params.emplace_back("lvl_num", level);
  SendStandard("am_hero_level_up", params);
}

void AnalyticsManager::OnLowMemory() {
  AnalyticsParams params;
  SendStandard("low_memory", params);
}

void AnalyticsManager::OnDayRestored() {
  analyticsAdvertisement_.ResetCounters();
}

// For "$ 1,99" the dollar sign goes, trimming leaves "1,99", and the comma becomes a dot: "1.99".
// A price with neither sign is returned untouched, outer spaces included.
std::string AnalyticsManager::CleanPrice(std::string price) {
  const auto trim = [](std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    // Blank text has no first character to cut from, and substr with npos would throw.
    if (first == std::string::npos) {
      text.clear();
      return;
    }
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    text = text.substr(first, last - first + 1);
  };
  if (price.find('$') != std::string::npos) {
    std::erase(price, '$');
    trim(price);
  }
  if (price.find(',') != std::string::npos) {
    for (char& c : price)
      if (c == ',') c = '.';
    // Needed for prices without "$", which have not been trimmed yet: " 1,99 " ends as "1.99".
    trim(price);
  }
  return price;
}

}  // namespace TW::RH::ScenicLogic::Analytics
