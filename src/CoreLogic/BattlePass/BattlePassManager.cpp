/*
 * Connects the battle pass rules, which live in BattlePassProcessor, with the rest of the game: it
 * credits prizes, spends currency, starts purchases, saves and pushes events. OnStateLoaded has to
 * run first, since it builds the processor and the feature container; before that, the methods
 * that test for them do nothing or answer with zero or false. Experience from quests and bought
 * levels both go through AddExperience, and direct and postponed purchases both end in
 * ProcessBattlePassPurchase. Tick lets the processor move from one season to the next when the
 * time it asked for has come.
 */
#include "CoreLogic/BattlePass/BattlePassManager.h"

#include <stdexcept>
#include <utility>

#include "CoreLogic/BattlePass/Events/BattlePassEvents.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::BattlePass {

using namespace BattlePass::Events;

BattlePassManager::BattlePassManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                     std::shared_ptr<ILog> log,
                                     std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                     std::shared_ptr<const TimeManagement::TimeTool> time,
                                     Container::LazyDependency<Rewards::RewardsManager> rewards,
                                     std::shared_ptr<Defaults::DefsManager> defs,
                                     Container::LazyDependency<Shop::ShopManager> shop,
                                     std::shared_ptr<Currency::CurrencyManager> currency,
                                     std::shared_ptr<const BattlePassDataContainer> data)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      time_(std::move(time)),
      rewards_(std::move(rewards)),
      defs_(std::move(defs)),
      shop_(std::move(shop)),
      currency_(std::move(currency)),
      data_(std::move(data)) {
  // The members are tested, not the parameters, which have been moved from by now. Definitions are
  // tested where they are used, and the rewards and shop managers are only looked up later.
  if (!time_) throw std::invalid_argument("timeTool");
  if (!currency_) throw std::invalid_argument("currencyManager");
  if (!data_) throw std::invalid_argument("battlePassDataContainer");
}

void BattlePassManager::OnStateLoaded() {
  // One copy of the groups is shared by all seasons instead of one copy each.
  auto groups = std::make_shared<const RewardGroups>(data_->RewardGroupsById);
  // Without this, loading a state again would list every season twice.
  seasons_.clear();
  for (const auto& row : data_->BattlePasses)
    seasons_.push_back(std::make_shared<BattlePassSeason>(row, *data_, groups));
  // The processor receives the very object that state_ holds, so the progress it works on belongs
  // to the state that gets saved.
  if (!state_->ProcessorState) state_->ProcessorState = std::make_shared<BattlePassProcessorState>();
  const auto rewards = rewards_.Value();
  // The mask keeps the low 31 bits of the time, so the cast never gives a negative number:
  // 2147483653 becomes 5.
  processor_ = std::make_unique<BattlePassProcessor>(state_->ProcessorState, seasons_,
                                                     rewards ? rewards->Items() : nullptr,
                                                     static_cast<int32_t>(Now().value & 0x7fffffff));
  // The container keeps a reference to the processor, so it must be rebuilt whenever processor_ is
  // replaced.
  features_ = std::make_unique<BattlePassFeaturesContainer>(*processor_);
  // Runs before the subscriptions below, so experience from a quest meets a season that is already
  // up to date. Of this first result only the next check time and the leftovers are used; the
  // start and finish events are left to Tick.
  const auto result = processor_->Validate(Now());
  _nextCheckTime = result.NextCheckTime;
  CreditReplacedLeftovers(result);
  EventManager->SubscribeTo<&BattlePassManager::OnDailyQuestCompleted>(this);
  if (const auto shop = shop_.Value())
    postponed_ =
        shop->OnPostponedItemApplied.Connect([this](const std::string& id) { ApplyDelayedPurchase(id); });
}

void BattlePassManager::Dispose() {
  EventManager->UnSubscribeFrom<&BattlePassManager::OnDailyQuestCompleted>(this);
  postponed_ = {};
}

// Pays out what an ended season still owed when the processor reports it as replaced. Without such
// leftovers it returns before saving, so an ordinary check causes no save.
void BattlePassManager::CreditReplacedLeftovers(const ValidateResult& result) {
  if (!result.ReplacedLeftovers) return;
  if (const auto rewards = rewards_.Value())
    rewards->ApplyReward(*result.ReplacedLeftovers, std::string(kRewardSource));
  Save(true);
}

void BattlePassManager::OnDailyQuestCompleted(const DailyQuests::Events::DailyQuestCompletedEvent& e) {
  AddExperience(e.Experience);
}

void BattlePassManager::Tick(TimeManagement::Timestamp now) {
  // With a next check time of 100, a tick at 99 returns here and a tick at 100 validates.
  if (!processor_ || _nextCheckTime > now) return;
  const auto result = processor_->Validate(now);
  _nextCheckTime = result.NextCheckTime;
  // The leftovers are credited before any event goes out, so listeners find them already paid.
  CreditReplacedLeftovers(result);
  // Asks the processor and not this result, so the event comes again at each due check while
  // rewards are waiting. The finish is pushed before the start, so listeners see the old season
  // end first when both fall in one check.
  if (processor_->HasRewardsFromFinishedBattlePass()) PushEvent(BattlePassHasRewardsFromFinishedEvent{});
  if (result.IsBattlePassFinished) PushEvent(BattlePassFinishedEvent{});
  if (result.IsBattlePassStarted) PushEvent(BattlePassStartedEvent{});
}

void BattlePassManager::AddExperience(int32_t experience) {
  if (!processor_) return;
  // The level is read on both sides of the call because the result does not carry it. A jump from
  // 3 to 5 pushes one event, with 5.
  const int32_t before = processor_->SeasonLevel();
  const auto result = processor_->AddExperience(experience);
  const int32_t after = processor_->SeasonLevel();
  if (after > before) PushEvent(BattlePassLevelGotEvent{after, processor_->IsPremiumSeason()});
  if (result.ExperienceAdded) PushEvent(BattlePassExperienceChangedEvent{});
  if (result.RewardsChanged) PushEvent(BattlePassRewardsAmountChangedEvent{});
  Save(false);
}

void BattlePassManager::TryToBuyNextBattlePassLevel() {
  if (!processor_ || !processor_->CanBuyNextLevel()) return;
  const int64_t price = processor_->CalculateNextLevelHardPrice();
  // Stops a price of zero or less from granting a level for nothing.
  if (price <= 0) return;
  if (!currency_->TryToSpendCurrency(Currency::CurrencyType::Hard, price)) return;
  // The level is granted as one level's worth of experience, so the events of earned experience
  // are pushed too, ahead of the purchase event. The price was worked out beforehand, so that
  // event reports what was paid.
  AddExperience(processor_->ActiveSeason()->LevelsExperience());
  Save(true);
  PushEvent(BattlePassUpgradeLevelBuyEvent{processor_->SeasonLevel(), price, processor_->IsPremiumSeason()});
}

// On success the entity points into the definitions' container and is not owned by the caller; on
// each failure it is null. The activity check has to come first because the season is dereferenced
// for its product id.
bool BattlePassManager::TryToGetStoreEntity(const BattlePassStoreEntity*& entity) const {
  entity = nullptr;
  if (!IsActive() || !defs_) return false;
  const auto& iap = defs_->IapDataContainer();
  if (!iap) return false;
  const auto it = iap->BattlePassPacks.find(processor_->ActiveSeason()->InAppId());
  if (it == iap->BattlePassPacks.end()) return false;
  entity = &it->second;
  return true;
}

// Returns quietly when the offer, the store entity or the shop is not available;
// BattlePassPurchaseProcessedEvent follows only once the shop reports a result. The callback
// captures this, so the manager has to live until then.
void BattlePassManager::BuyPremium() {
  if (!IsAvailableForPurchase()) return;
  const BattlePassStoreEntity* entity = nullptr;
  if (!TryToGetStoreEntity(entity)) return;
  const auto shop = shop_.Value();
  if (!shop) return;
  shop->TryToBuyBattlePass(
      *entity, [this](const Shop::Data::StoreEntity*, bool success, const std::optional<std::string>&) {
        ProcessBattlePassPurchase(success);
      });
}

// Uses the processor without a test, so callers must have made sure that it exists. A success is
// counted and saved before any event is pushed; a failure changes no state but is still announced,
// so that whoever waits for the outcome gets one.
void BattlePassManager::ProcessBattlePassPurchase(bool success) {
  if (success) {
    processor_->IncreasePremiumPassesAmount();
    Save(true);
    PushEvent(Shop::Events::BoughtHardInStoreEvent{Shop::Events::PurchaseCurrencyKind::inapp});
  }
  PushEvent(BattlePassPurchaseProcessedEvent{success});
}

// A postponed payment may arrive after its season has ended, so finished seasons are searched as
// well as the active one. An id that fits none of them is ignored.
void BattlePassManager::ApplyDelayedPurchase(const std::string& productId) {
  if (!processor_) return;
  const auto* active = processor_->ActiveSeason();
  bool matches = active && active->InAppId() == productId;
  if (!matches) {
    for (const auto* season : processor_->GetFinishedSeasons(Now())) {
      if (season->InAppId() != productId) continue;
      matches = true;
      break;
    }
  }
  if (matches) ProcessBattlePassPurchase(true);
}

void BattlePassManager::NotificationShowed() {
  if (processor_) processor_->TrySetNotificationShowed();
  Save(false);
}

bool BattlePassManager::NeedToOpenPromoWindow() const {
  // Owners of premium get no promotion. For the others either window is enough, and only the
  // finish window depends on the current time.
  if (!processor_ || processor_->IsPremiumSeason()) return false;
  return processor_->CanShowStartPromo() || processor_->CanShowFinishPromo(Now());
}

int64_t BattlePassManager::GetTimeLeft() const {
  return processor_ ? processor_->GetTimeLeft(Now()) : 0;
}

bool BattlePassManager::TryTakeReward(const IBattlePassReward* reward,
                                      std::shared_ptr<Rewards::RewardItems>& rewardItems) {
  // The processor decides whether the reward may be taken, and a refusal returns before anything
  // is credited, pushed or saved.
  if (!processor_ || !processor_->TryTakeReward(reward, rewardItems)) return false;
  // A reward can be taken without yielding items; it is still saved and announced.
  if (rewardItems) {
    if (const auto rewards = rewards_.Value()) rewards->ApplyReward(*rewardItems, std::string(kRewardSource));
  }
  PushEvent(BattlePassRewardsAmountChangedEvent{});
  Save(true);
  if (reward->IsAdditionalReward()) {
    // An additional reward is reported by the running count, any other by the reward itself. One
    // that is not a DefaultBattlePassReward pushes no event of its own.
    PushEvent(BattlePassAdditionalRewardReceivedEvent{processor_->CollectedAdditionalRewardsCount()});
  } else if (const auto* level = dynamic_cast<const DefaultBattlePassReward*>(reward)) {
    PushEvent(BattlePassRewardReceivedEvent{level, level->IsFreeReward(), processor_->IsPremiumSeason()});
  }
  return true;
}

bool BattlePassManager::TryTakeFinishedBattlePassReward(std::shared_ptr<Rewards::RewardItems>& rewardItems) {
  if (!processor_ || !processor_->TryTakeFinishedBattlePassReward(rewardItems)) return false;
  if (const auto rewards = rewards_.Value()) rewards->ApplyReward(*rewardItems, std::string(kRewardSource));
  PushEvent(BattlePassRewardsAmountChangedEvent{});
  Save(true);
  // The record gone and the prizes credited reach the disk together, so that a later start neither pays
  // them again nor has lost them.
  if (StateProvider && StateProvider->Save(false) != StateLoading::SaveStatus::Written)
    Debug::LogError("The leftovers of an ended battle pass season are paid but not written");
  // Still true when the write failed, because the prizes have been credited by then.
  return true;
}

bool BattlePassManager::TryGetEnergyMaxValue(int32_t& maxValue) const {
  // Set here as well as in the container, so the caller gets 0 even before the state is loaded.
  maxValue = 0;
  return features_ && features_->TryGetEnergyMaxValue(maxValue);
}

void BattlePassManager::TryGetAccountExperienceIncreaseProb(float& value) const {
  value = 0.0f;
  if (features_) features_->TryGetAccountExperienceIncreaseProb(value);
}

bool BattlePassManager::IsBattleMasterAdsDisabled() const {
  return features_ && features_->IsBattleMasterAdsDisabled();
}

}  // namespace TW::RH::CoreLogic::BattlePass

namespace TW::RH::CoreLogic::Container {

void RegisterBattlePassManager(ServiceCollection& services) {
  // Definitions without the battle pass give no season. Set up after the wallet and the
  // items, so that leftovers of an ended season it pays at start-up reach them.
  services.AddSingleton<BattlePass::BattlePassManager, BattlePass::IBattlePassFeatures>(
      [](ServiceProvider& provider) {
        auto data = provider.GetService<BattlePass::BattlePassDataContainer>();
        // The constructor throws on null data, so an empty container takes its place and the
        // manager starts with an empty season list.
        if (!data) data = std::make_shared<BattlePass::BattlePassDataContainer>();
        return std::make_shared<BattlePass::BattlePassManager>(
            provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
            provider.GetRequiredService<Events::EventManager>(),
            provider.GetRequiredService<TimeManagement::TimeTool>(),
            Container::LazyDependency<Rewards::RewardsManager>(provider.weak_from_this()),
            provider.GetRequiredService<Defaults::DefsManager>(),
            Container::LazyDependency<Shop::ShopManager>(provider.weak_from_this()),
            provider.GetRequiredService<Currency::CurrencyManager>(), std::move(data));
      });
}

}  // namespace TW::RH::CoreLogic::Container
