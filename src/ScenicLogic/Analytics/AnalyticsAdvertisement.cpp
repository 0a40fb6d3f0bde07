/*
 * Keeps the number of watched advertisements per placement inside the saved analytics record. Init
 * stores a pointer to that record, and the other methods read or change its list in place, so no
 * result has to be copied back. Counting matches the exact name and may add an entry, while the
 * lookups fall back to "Default". Before Init, counting changes nothing and the lookups give their
 * defaults.
 */
#include "ScenicLogic/Analytics/AnalyticsAdvertisement.h"

#include "CoreLogic/Advertisement/AdvertisementManager.h"

namespace TW::RH::ScenicLogic::Analytics {

using CoreLogic::Advertisement::AdvertisementManager;
using CoreLogic::Advertisement::TypeReward;

// A list that already has entries came with saved counts, so it is left alone.
void AnalyticsAdvertisement::Init(AnalyticsManagerState& data) {
  analyticsManagerData_ = &data;
  if (data.WatchedAds.empty()) InitDictionaryAds();
}

// Uses the pointer unchecked, so Init sets it before calling here.
void AnalyticsAdvertisement::InitDictionaryAds() {
  analyticsManagerData_->WatchedAds.clear();
  for (const auto& row : AdvertisementManager::kPlacements)
    analyticsManagerData_->WatchedAds.emplace_back(std::string(row.Name), row.Reward, 0);
}

bool AnalyticsAdvertisement::IncreaseCounter(std::string_view placement) {
  if (analyticsManagerData_ == nullptr) return true;
  auto& ads = analyticsManagerData_->WatchedAds;
  AnalyticsAdData* entry = nullptr;
  for (auto& ad : ads)
    if (ad.ID() == placement) {
      entry = &ad;
      break;
    }
  if (entry == nullptr) {
    TypeReward reward = TypeReward::Miss;
    bool found = false;
    for (const auto& row : AdvertisementManager::kPlacements)
      if (row.Name == placement) {
        reward = row.Reward;
        found = true;
        break;
      }
    // An unlisted placement borrows the reward of the "Default" row, or keeps Miss if there is
    // none.
    if (!found)
      for (const auto& row : AdvertisementManager::kPlacements)
        if (row.Name == AdvertisementManager::Default) {
          reward = row.Reward;
          break;
        }
    // Starts at 0; the increment below makes it 1.
    entry = &ads.emplace_back(std::string(placement), reward, 0);
  }
  ++entry->NumberAds;
  return true;
}

const AnalyticsAdData* AnalyticsAdvertisement::GetByNamePlacement(std::string_view placement) const {
  if (analyticsManagerData_ == nullptr) return nullptr;
  for (const auto& ad : analyticsManagerData_->WatchedAds)
    if (ad.ID() == placement) return &ad;
  for (const auto& ad : analyticsManagerData_->WatchedAds)
    if (ad.ID() == AdvertisementManager::Default) return &ad;
  return nullptr;
}

// A placement without an entry answers with the count of "Default": if that is 4, a new name gives
// 4, and after its first IncreaseCounter gives 1.
int32_t AnalyticsAdvertisement::NumberAds(std::string_view placement) const {
  const auto* entry = GetByNamePlacement(placement);
  return entry ? entry->NumberAds : 0;
}

std::string AnalyticsAdvertisement::GetRewardType(std::string_view placement) const {
  const auto* entry = GetByNamePlacement(placement);
  if (entry == nullptr) return "Miss";
  const auto name = TW::RH::Common::EnumToString(entry->TypeReward());
  return name.empty() ? std::to_string(static_cast<int32_t>(entry->TypeReward())) : std::string(name);
}

void AnalyticsAdvertisement::ResetCounters() {
  if (analyticsManagerData_ == nullptr) return;
  for (auto& ad : analyticsManagerData_->WatchedAds) ad.NumberAds = 0;
}

std::string_view AnalyticsAdvertisement::ResultText(StateAd state) {
  switch (state) {
    case StateAd::Start:
      return "video_ad_started";
    case StateAd::Fail:
      return "video_ad_failed";
    case StateAd::Complete:
      return "video_ad_completed";
  }
  return "video_ad_started";
}

}  // namespace TW::RH::ScenicLogic::Analytics
