// The watched-advertisement counters of the saved analytics record, one per placement, seeded from the
// advertising placement table and zeroed (entries kept) at each new day.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ScenicLogic/Analytics/AnalyticsManagerState.h"

namespace TW::RH::ScenicLogic::Analytics {

class AnalyticsAdvertisement {
 public:
  enum class StateAd : int32_t { Start = 0, Fail = 1, Complete = 2 };

  // Keeps `data` (must outlive this); seeds its list when it is empty.
  void Init(AnalyticsManagerState& data);
  // One more advertisement for the placement (exact name); an unknown placement gets a new entry with
  // the table's reward kind, or the "Default" row's when the table lacks it. Always true.
  bool IncreaseCounter(std::string_view placement);
  // The placement's count (with the "Default" fallback), 0 without an entry.
  [[nodiscard]] int32_t NumberAds(std::string_view placement) const;
  // The first entry named so, else the first "Default" entry, else none.
  [[nodiscard]] const AnalyticsAdData* GetByNamePlacement(std::string_view placement) const;
  // The found entry's reward kind by name, or "Miss".
  [[nodiscard]] std::string GetRewardType(std::string_view placement) const;
  // Every count back to 0, the entries kept.
  void ResetCounters();
  [[nodiscard]] std::string_view Result() const { return ResultText(result_); }
  [[nodiscard]] std::string_view ResultAd() const { return ResultText(result_); }

  [[nodiscard]] static std::string_view ResultText(StateAd state);

 private:
  void InitDictionaryAds();

  AnalyticsManagerState* analyticsManagerData_ = nullptr;
  StateAd result_ = StateAd::Start;
};

}  // namespace TW::RH::ScenicLogic::Analytics
