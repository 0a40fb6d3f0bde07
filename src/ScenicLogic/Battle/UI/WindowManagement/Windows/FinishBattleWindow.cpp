/*
 * Runs the results screen at the end of a battle: it shows the results view, passes level-ups to
 * the account view and pays the extra loot for a rewarded advert. OnCreated wires the views and
 * their callbacks once, and FinalizeShowing starts a fresh showing with the advert flags cleared.
 * A press on the advert button goes through AdsIncreaseLoot to OnFinishAds, which grants the
 * extra, lets the loot tiles count up and hides the results view. When that view reports it is
 * closed, the window data's callback runs and the window asks to be hidden.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FinishBattleWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Advertisement/AdvertisingRewardsManager.h"
#include "CoreLogic/BattleLogic/BattleInventorySystem.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Chapters/StatisticChaptersManager.h"
#include "Engine/Resources.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/UI/InputLock.h"
#include "ScenicLogic/Windows/FinishBattle/LootPanel.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// Lifts a number to the next ten only when its last digit is 5 or more: 15 becomes 20, while 14
// and 20 stay as they are. A negative number has a remainder of zero or less and comes back
// unchanged.
int64_t FinishBattleWindow::RoundUp(int64_t number) {
  if (number % 10 < 5) return number;
  return number / 10 * 10 + 10;
}

// A service may be absent: the methods below check these pointers before calling through them and
// fall back to zero, empty or no action.
void FinishBattleWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  account_ = provider.GetService<CoreLogic::Account::AccountManager>();
  advertisementManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  advertisingRewardsManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisingRewardsManager>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  chapters_ = provider.GetService<CoreLogic::Chapters::ChaptersManager>();
  statistics_ = provider.GetService<CoreLogic::Chapters::StatisticChaptersManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  resources_ = provider.GetService<Engine::Resources>();
  log_ = provider.GetService<Engine::Log>();
  tutorial_ = provider.GetService<Tutorial::TutorialManager>();
}

void FinishBattleWindow::OnCreated() {
  if (ui_)
    back_ = ui_->Events().TakeBack([this] { return BattleWindow::View(); },
                                   [this] {
                                     // The handler returns false while the window is not shown and
                                     // true once OnBack has had the press.
                                     if (!IsShown()) return false;
                                     OnBack();
                                     return true;
                                   });
  // Read once: a window kept alive between runs starts its bar from the values of its first creation.
  if (account_) {
    accountLevel_ = account_->ReachedLevel();
    accountProgressToNextLevel_ = account_->ProgressToNextLevelNormalized();
  }
  Engine::Ui::Element* root = BattleWindow::View();
  if (Engine::Ui::Element* view = root ? root->Find(view_) : nullptr) {
    // Whether the advert can be offered is passed as a function, so it is worked out when the view
    // asks and not frozen at creation.
    finishBattleView_.Init(
        *view, viewSettings_,
        {tweens_, localization_, [this] { return CanShowRewardedEndGameRun(); },
         [ads = advertisementManager_] {
           if (ads && ads->IsAdditionalAdsEnable())
             (void)ads->TryToShowInterstitial(CoreLogic::Advertisement::AdvertisementManager::Interstitial);
         }});
    ads_ = finishBattleView_.OnClickAdsButton().Subscribe([this] { AdsIncreaseLoot(); });
  }
  // The panel is initialized even when no icons could be loaded; it then gets a null pointer.
  if (ScenicLogic::Windows::FinishBattle::LootPanel* panel = LootPanel()) {
    std::shared_ptr<GameResources::AtlasSpritesResource> icons;
    if (resources_) icons = GameResources::AtlasSpritesResource::Load(*resources_, iconItems_, log_.get());
    panel->Initialize(std::move(icons));
  }
  if (Engine::Ui::Element* view = root ? root->Find(accountView_) : nullptr) {
    // Stays an empty function when there is no account. With one, it captures its own copy of the
    // account pointer, not the window.
    std::function<int32_t(int32_t)> reward;
    if (account_)
      reward = [account = account_](int32_t level) { return account->GetHardCurrencyRewardForLevel(level); };
    accountLvlUpView_.Init(*view, accountViewSettings_,
                           {tweens_, localization_, inputLock_, std::move(reward)});
  }
}

void FinishBattleWindow::PlaySound() {
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::FinalCount);
}

void FinishBattleWindow::FinalizeShowing() {
  ShowFinishBattleView();
}

// The advert and back handlers capture this window, so their subscriptions are dropped before the
// base class tears down the rest.
void FinishBattleWindow::OnDestroy() {
  ads_ = {};
  back_ = {};
  BattleWindowOf::OnDestroy();
}

int64_t FinishBattleWindow::SoftCurrencyAmount() const {
  const auto* currency = battleManager_ ? battleManager_->CurrencySystem() : nullptr;
  return currency ? currency->SoftCurrencyAmount() : 0;
}

bool FinishBattleWindow::CanShowRewardedEndGameRun() const {
  // The tutorial's first results point at their tap to continue: those offer no advert, whatever a draw
  // on the battle's generator (which every shot and drop of the fight moves on) would give.
  if (tutorial_ && tutorial_->IsEnable() &&
      !tutorial_->IsStepCompleted(Tutorial::TutorialManager::kFirstResultsStep))
    return false;
  return advertisementManager_ && advertisementManager_->CanShowRewardedEndGameRun();
}

// Gathers the end state of the run; a missing service leaves its fields at their defaults. The
// stage id must be filled in before the dropout rate, which is looked up by it. Without an account
// the level falls back to the starting values, so the bar begins and ends at the same place.
Finish::FinishBattleView::Results FinishBattleWindow::ReadResults() const {
  Finish::FinishBattleView::Results results;
  const std::string chapterId = battleManager_ ? battleManager_->CurrentChapterId() : std::string();
  if (const auto* stage = battleManager_ ? battleManager_->CurrentStageData() : nullptr)
    results.stageId = stage->StageData.ID;
  if (chapters_) {
    results.chapterSerialNumber = chapters_->GetChapterSerialNumber(chapterId);
    results.completedStages = chapters_->GetChapterCompletedStages(chapterId);
  }
  if (statistics_) results.dropoutRate = statistics_->GetChapterStageRate(chapterId, results.stageId);
  results.reachedLevel = account_ ? account_->ReachedLevel() : accountLevel_;
  results.progressToNextLevel =
      account_ ? account_->ProgressToNextLevelNormalized() : accountProgressToNextLevel_;
  return results;
}

void FinishBattleWindow::ShowFinishBattleView() {
  // A stage's results run the bar from where the account stood before the stage's prize.
  if (const auto& data = WindowData(); data && data->Account) {
    accountLevel_ = data->Account->Level;
    accountProgressToNextLevel_ = data->Account->ProgressToNextLevel;
  }
  // The flags belong to one showing. Without this reset, a window shown again after a paid advert
  // would refuse the next one.
  isWatchedAd_ = false;
  adPaid_ = false;
  granted_ = {};
  UpdateLootViews();
  // The stored level and progress are the start of the bar, and ReadResults supplies its end: from
  // level 4 at 0.8 to level 5 at 0.1, for instance. A level reached on the way opens the account
  // view, whose closing lets the bar go on.
  finishBattleView_.Show(
      ReadResults(), accountLevel_, accountProgressToNextLevel_, [this] { OnFinishBattleViewClosed(); },
      [this](int32_t level) {
        accountLvlUpView_.Show(level, [this] { finishBattleView_.ShowAccountProgressContinue(); });
      },
      SoftCurrencyAmount() > 0);
}

// Looked up through the view tree on each call, with null when a step of the path is missing, so
// callers have to check the result.
ScenicLogic::Windows::FinishBattle::LootPanel* FinishBattleWindow::LootPanel() const {
  Engine::Ui::Element* root = BattleWindow::View();
  Engine::Ui::Element* view = root ? root->Find(view_) : nullptr;
  Engine::Ui::Element* list = view ? view->Find(lootPanel_) : nullptr;
  return list ? list->Get<ScenicLogic::Windows::FinishBattle::LootPanel>() : nullptr;
}

void FinishBattleWindow::UpdateLootViews() {
  if (ScenicLogic::Windows::FinishBattle::LootPanel* panel = LootPanel()) panel->UpdateLootViews();
}

void FinishBattleWindow::AdsIncreaseLoot() {
  // The advert button shows a rewarded advert for this run; one advert per showing.
  if (isWatchedAd_ || !advertisementManager_) return;
  // Set before the request, so a second press while the advert is pending does nothing, and a
  // failure answered at once can still clear it.
  isWatchedAd_ = true;
  advertisementManager_->TryToShowRewarded(
      CoreLogic::Advertisement::AdvertisementManager::VideoRewarded,
      // The answer comes frames later; the window may be gone by then.
      [window = Engine::Handle<FinishBattleWindow>(this)](bool success) {
        if (FinishBattleWindow* self = window.Get()) self->OnFinishAds(success);
      },
      CoreLogic::Advertisement::AdvertisingPlacementType::FinishBattle,
      CoreLogic::Advertisement::TypeReward::MaterialsAndSoft, SoftCurrencyAmount());
}

void FinishBattleWindow::OnFinishAds(bool success) {
  if (!success) {
    if (eventManager_)
      eventManager_->PushEvent(Meta::Meta_SystemMessageEvent{"Window_shop_system_connection"});
    // Nothing was paid, so the button may be tried again within the same showing.
    isWatchedAd_ = false;
    return;
  }
  // One payment per showing, whatever the provider answers.
  if (adPaid_) return;
  // Marked before the grant, so a repeated success finds it set and pays nothing more.
  adPaid_ = true;
  // An earlier failure may have cleared this flag; setting it again stops another advert from
  // being started after the payment.
  isWatchedAd_ = true;
  IncreaseAmountCurrencyAndMaterials();
  // The tiles count up to what was just granted, then the results close.
  if (ScenicLogic::Windows::FinishBattle::LootPanel* panel = LootPanel()) {
    // A tap may already have closed the results while the tiles counted.
    panel->UpdateAnimationLootViews([this] {
      if (IsShown()) finishBattleView_.Hide();
    });
    return;
  }
  // Without a loot panel there is no counting to wait for, so the results close at once.
  finishBattleView_.Hide();
}

// Adds soft currency and material counts into one number: 120 soft with 3 and 5 of two materials
// gives 128.
int64_t FinishBattleWindow::AdvertisedExtra::Total() const {
  int64_t total = Soft;
  for (const auto& material : Materials) total += material.Value;
  return total;
}

// Returns the total granted, or 0 when a needed service is absent and nothing was granted. The
// whole extra is worked out before the first part is added, so the additions cannot change the
// amounts they are based on.
int64_t FinishBattleWindow::IncreaseAmountCurrencyAndMaterials() {
  if (!battleManager_ || !advertisingRewardsManager_) return 0;
  const AdvertisedExtra extra = ExtraFor(battleManager_->CurrencySystem(), battleManager_->InventorySystem());
  advertisingRewardsManager_->AddSoftCurrency(extra.Soft);
  for (const auto& material : extra.Materials) advertisingRewardsManager_->AddMaterial(material);
  granted_ = extra;
  // A paid advert is a milestone: a game killed while the results are still up keeps what it paid.
  if (stateProvider_) stateProvider_->Save(true);
  return extra.Total();
}

// The extra is the full soft currency amount again, plus what lifts each material to its rounded
// count. With 120 soft and materials of 17, 12 and 25, it is 120 soft, 3 of the first and 5 of the
// third; the second rounds to itself and is left out. A negative soft amount counts as 0, and
// without an inventory only the soft part remains.
FinishBattleWindow::AdvertisedExtra FinishBattleWindow::ExtraFor(
    const CoreLogic::Currency::BattleCurrencySystem* currency,
    const CoreLogic::BattleLogic::BattleInventorySystem* inventory) {
  AdvertisedExtra extra;
  extra.Soft = currency ? std::max<int64_t>(currency->SoftCurrencyAmount(), 0) : 0;
  if (inventory == nullptr) return extra;
  for (const auto& [material, count] : inventory->Materials()) {
    const int64_t more = RoundUp(count) - count;
    if (more <= 0 || !material) continue;
    // RoundUp adds at most 5, so the narrowing cast cannot lose anything.
    extra.Materials.emplace_back(material->ID(), static_cast<int32_t>(more));
  }
  return extra;
}

// The callback runs first, while the window has not yet been asked to hide and its data is still
// at hand.
void FinishBattleWindow::OnFinishBattleViewClosed() {
  if (const auto& data = WindowData(); data && data->Callback) data->Callback();
  HideRequest();
}

// The account view takes the press while it is shown; the results view gets it only otherwise, so
// one press never acts on both.
void FinishBattleWindow::OnBack() {
  if (!IsShown()) return;
  if (accountLvlUpView_.IsShown()) {
    accountLvlUpView_.OnBack();
    return;
  }
  finishBattleView_.OnBack();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
