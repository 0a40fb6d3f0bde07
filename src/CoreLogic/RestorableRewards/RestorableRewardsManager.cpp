/*
 * Keeps the claim state of restorable packs and makes them claimable again when their category
 * falls due. OnSetup gathers the usable rows, which creating, loading and updating the state all
 * read, so it has to run first. UpdateState follows purchases and first-purchase claims, while
 * UpdateTimers renews the categories by time. Both work on the same saved state, where due times
 * are timestamps in milliseconds and the rows' restore times are seconds.
 */
#include "CoreLogic/RestorableRewards/RestorableRewardsManager.h"

#include <cmath>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::RestorableRewards {

RestorableRewardsManager::RestorableRewardsManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<Defaults::DefsManager> defs, std::shared_ptr<const TimeManagement::TimeTool> time,
    Container::LazyDependency<Shop::ShopManager> shop)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      defs_(std::move(defs)),
      time_(std::move(time)),
      shop_(std::move(shop)) {}

// Milliseconds; without a time tool the clock stands at 0.
int64_t RestorableRewardsManager::Now() const {
  return time_ ? time_->GetTimestamp().value : 0;
}

void RestorableRewardsManager::OnSetup() {
  const auto common = defs_ ? defs_->CommonData() : nullptr;
  std::map<RestorablePackCategory, int> seen;
  if (common && common->RestorablePacksData()) {
    // Counted in a pass of its own so that both rows of a repeated category are left out, not just
    // the second.
    for (const auto& row : *common->RestorablePacksData()) seen[row._category] += 1;
    for (const auto& row : *common->RestorablePacksData()) {
      const auto name = std::to_string(static_cast<int32_t>(row._category));
      if (seen[row._category] > 1) {
        Debug::LogError("restorablePacksData: two rows of category " + name + "; the category is left out");
        continue;
      }
      // UpdateTimers divides by the restore time, so a zero must not get into `rows_`.
      if (row._restoreTime <= 0) {
        Debug::LogError("restorablePacksData: category " + name + " restores every " +
                        std::to_string(row._restoreTime) + " s; the category is left out");
        continue;
      }
      rows_[row._category] = row;
    }
  }
  if (common && common->RestorablePacksData() && !rows_.contains(RestorablePackCategory::Daily))
    Debug::LogError("restorablePacksData: no Daily row; no pack restores");
  if (const auto shop = shop_.Value()) purchased_ = shop->OnPurchased().Connect([this] { UpdateState(); });
}

const RestorablePackData* RestorableRewardsManager::Row(RestorablePackCategory category) const {
  const auto it = rows_.find(category);
  return it == rows_.end() ? nullptr : &it->second;
}

// Uses find, so asking about an unknown pack does not add it to the saved state.
PackStateKind RestorableRewardsManager::GetPackState(const std::string& packId) const {
  const auto it = state_->PacksStateByCategory.find(packId);
  return it == state_->PacksStateByCategory.end() ? PackStateKind::Unknown : it->second;
}

void RestorableRewardsManager::CreateNewState() {
  state_ = std::make_shared<RestorableRewardsManagerState>();
  for (const auto& [category, row] : rows_) {
    for (const auto& pack : row._packs) {
      // First-purchase packs wait in Recharge until UpdateState sees a purchase; the others can be
      // claimed at once.
      state_->PacksStateByCategory[pack] = category == RestorablePackCategory::FirstPurchase
                                               ? PackStateKind::Recharge
                                               : PackStateKind::ReadyToClaim;
    }
  }
  if (const auto* daily = Row(RestorablePackCategory::Daily))
    state_->TimeLeftByCategories[RestorablePackCategory::Daily] = Now() + daily->_restoreTime * 1000;
}

void RestorableRewardsManager::OnStateLoaded() {
  // UpdateState goes first because UpdateTimers picks its second category by
  // FirstPurchasePackTaken, which must be current by then.
  UpdateState();
  UpdateTimers();
}

void RestorableRewardsManager::UpdateState() {
  const auto shop = shop_.Value();
  const auto* first = Row(RestorablePackCategory::FirstPurchase);
  const bool bought = shop && shop->TotalPurchasesCount() > 0;
  bool allClaimed = true;
  if (first) {
    for (const auto& pack : first->_packs) {
      // A pack the save does not know is added here as Unknown. With a purchase already made, it
      // passes through Recharge to ReadyToClaim in this same pass.
      auto& kind = state_->PacksStateByCategory[pack];
      if (kind == PackStateKind::Unknown) kind = PackStateKind::Recharge;
      if (kind == PackStateKind::Recharge && bought) kind = PackStateKind::ReadyToClaim;
      if (kind != PackStateKind::Claimed) allClaimed = false;
    }
  }
  if (!state_->FirstPurchasePackTaken && allClaimed) state_->FirstPurchasePackTaken = true;
  // Until the first-purchase packs are all claimed, each call moves the weekly due time to a full
  // period from now, so the weekly wait does not run down in the meantime.
  if (!state_->FirstPurchasePackTaken) {
    if (const auto* weekly = Row(RestorablePackCategory::Weekly))
      state_->TimeLeftByCategories[RestorablePackCategory::Weekly] = Now() + weekly->_restoreTime * 1000;
  }
  Save();
}

void RestorableRewardsManager::UpdateTimers() {
  const int64_t now = Now();
  // Daily comes first, and Weekly takes its turn only once the first-purchase packs are taken.
  // CreateNewState and UpdateState give FirstPurchase no due time; its packs move on by purchase
  // instead.
  const RestorablePackCategory order[] = {
      RestorablePackCategory::Daily, state_->FirstPurchasePackTaken ? RestorablePackCategory::Weekly
                                                                    : RestorablePackCategory::FirstPurchase};
  for (const auto category : order) {
    const auto* row = Row(category);
    const auto time = state_->TimeLeftByCategories.find(category);
    // A category without a row or a due time is passed over and does not hold back the next one.
    if (row == nullptr || time == state_->TimeLeftByCategories.end()) continue;
    // A category not due yet ends the pass: the later one waits for it.
    if (now < time->second) return;
    const double elapsed = static_cast<double>(now - time->second) / 1000.0;
    // Missed periods are skipped in one step. With a restore time of 86400 s and a check 90000 s
    // after the due time, 1.04 rounds up to 2, so the due time moves on by 172800 s and the packs
    // are renewed once.
    const auto periods = static_cast<int64_t>(std::ceil(elapsed / static_cast<double>(row->_restoreTime)));
    // Exactly on the restore time: one period on, so the next time is in the future.
    time->second += std::max<int64_t>(periods, 1) * row->_restoreTime * 1000;
    for (const auto& pack : row->_packs) state_->PacksStateByCategory[pack] = PackStateKind::ReadyToClaim;
    // Saved inside the loop, since the next category may end the pass with a return.
    Save();
  }
}

}  // namespace TW::RH::CoreLogic::RestorableRewards

namespace TW::RH::CoreLogic::Container {

// The shop is not fetched here like the other services: it is reached through `shop_` when OnSetup
// or UpdateState needs it. The weak reference keeps this singleton from holding its own provider
// alive.
void RegisterRestorableRewardsManager(ServiceCollection& services) {
  services.AddSingleton<RestorableRewards::RestorableRewardsManager>([](ServiceProvider& provider) {
    return std::make_shared<RestorableRewards::RestorableRewardsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<Shop::ShopManager>(provider.weak_from_this()));
  });
}

}  // namespace TW::RH::CoreLogic::Container
