/*
 * Shows one mercenary on a card, sells its next level and offers blood essence for an advert. The
 * mercenary's id comes from the window data; ParamsOf turns the manager's state, common data and
 * level row into what the card displays. Choosing the card upgrades the mercenary, then
 * UpdateViews rebuilds the card and the gathering label from the new state. ParamsOf also records
 * the advert's reward, so a card has to be filled before the advert button has an amount to give.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/MercenaryWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

using CoreLogic::Currency::CurrencyManager;
using CoreLogic::Currency::CurrencyManagerExtension;
using CoreLogic::Currency::CurrencyType;

void MercenaryWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  mercenaryManager_ = provider.GetService<CoreLogic::BattleLogic::Mercenary::MercenaryManager>();
  advertisementManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  currencyManager_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
}

void MercenaryWindow::OnCreated() {
  // Both formats are translated once, ahead of the view check, and reused by each later repaint.
  perMinuteLocalization_ = TranslateOr(localizationManager_.get(), perMinuteKey_);
  levelToOpenLocalization_ = TranslateOr(localizationManager_.get(), levelToOpenKey_);
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  // Paths that are not found are skipped, so an index in views_ can differ from one in cards_:
  // with three paths and the second missing, views_ holds two.
  for (const auto& path : cards_)
    if (Engine::Ui::Element* card = view->Find(path))
      views_.push_back(std::make_unique<SelectStatView>(*card));
  if (auto* decline = WidgetAt<Engine::Ui::Button>(view, declineButton_))
    decline_ = decline->OnClick().Subscribe([this] { HideRequest(); });
  if (auto* ads = WidgetAt<Engine::Ui::Button>(view, bloodEssenceForAdsButton_))
    bloodEssence_ = ads->OnClick().Subscribe([this] { BloodEssenceForAdsButton_OnClick(); });
  currencyAmount_ = std::make_unique<ScenicLogic::UI::Currency::CurrencyAmountUI>(
      *view, currencyAmountFields_, currencyIcons_, currencyManager_, localizationManager_);
}

// The button subscriptions capture this and are released before the views and the base class are
// torn down.
void MercenaryWindow::OnDestroy() {
  decline_ = {};
  bloodEssence_ = {};
  currencyAmount_.reset();
  views_.clear();
  BattleWindowOf::OnDestroy();
}

// The list has exactly one entry, an empty string when there is no window data, so taking front()
// is valid. Cards beyond the first get no id and are hidden.
std::vector<std::string> MercenaryWindow::LoadData() const {
  const auto& data = WindowData();
  return {data ? data->MercenaryID : std::string()};
}

void MercenaryWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  Initialize();
  const auto ids = LoadData();
  // A borrowed pointer into the manager's state, held from showing to hiding. It must be set
  // before UpdateCollectPower, which does nothing without it.
  mercenaryState_ = mercenaryManager_ ? mercenaryManager_->GetMercenaryStateByType(ids.front()) : nullptr;
  UpdateCollectPower();
  if (currencyAmount_) currencyAmount_->OnEnable();
}

void MercenaryWindow::PrepareForHiding() {
  mercenaryState_ = nullptr;
  if (currencyAmount_) currencyAmount_->OnDisable();
}

// Reads the amount through mercenaryState_ at each call, so a repaint after an upgrade picks up
// the manager's current value.
void MercenaryWindow::UpdateCollectPower() const {
  if (mercenaryState_ == nullptr) return;
  SetLabel(WidgetAt<Engine::Ui::Text>(View(), collectPowerText_),
           Localization::LocalizationManager::Format(perMinuteLocalization_,
                                                     {std::to_string(mercenaryState_->CollectPower)}),
           FontOf(localizationManager_.get()));
}

void MercenaryWindow::Initialize() {
  const auto ids = LoadData();
  for (size_t i = 0; i < views_.size(); ++i) {
    // The pointer refers into the local ids, so InitializeView may use it during the call but must
    // not keep it.
    InitializeView(*views_[i], i < ids.size() ? &ids[i] : nullptr);
    // Bound anew on every showing: the handler replaces the last one.
    views_[i]->Bind(bus_, [this](const std::string& id) {
      // The upgrade comes first, so that the repaint reads the new level, price and gathering.
      AbilitySelected(id);
      UpdateViews();
    });
  }
}

// A null or empty id hides the card and leaves its old contents in place; they are not seen until
// SetParams replaces them.
void MercenaryWindow::InitializeView(SelectStatView& view, const std::string* mercenaryId) {
  const bool offered = mercenaryId != nullptr && !mercenaryId->empty();
  view.SetActive(offered);
  if (!offered) return;
  view.SetParams(ParamsOf(*mercenaryId), FontOf(localizationManager_.get()));
}

// Besides building the card's values, this updates the reward label and
// currentBloodEssenceReward_, so calling it has effects on the window. In the description, a state
// gathering 40 and a row adding 15 give 40 and, in green, 55; the sum is made in 64 bits.
StatViewParams MercenaryWindow::ParamsOf(const std::string& mercenaryId) {
  StatViewParams params;
  params.AbilityId = mercenaryId;
  // Without the manager the card gets its id and nothing more.
  if (!mercenaryManager_) return params;
  auto* state = mercenaryManager_->GetMercenaryStateByType(mercenaryId);
  const auto& common = mercenaryManager_->GetCommonDataByType(mercenaryId);
  currentBloodEssenceReward_ = common.BloodEssenceForRV;
  SetLabel(WidgetAt<Engine::Ui::Text>(View(), bloodEssenceRewardCountText_),
           std::to_string(currentBloodEssenceReward_), FontOf(localizationManager_.get()));
  params.Name = TranslateOr(localizationManager_.get(), common.Name);
  // An empty icon id stays empty, so the bare prefix is never passed as a sprite name; an id "a"
  // becomes "Shop/a".
  params.Icon = common.MercenaryIconId.empty() ? std::string() : "Shop/" + common.MercenaryIconId;
  const auto* row =
      state != nullptr ? mercenaryManager_->GetMercenaryData(mercenaryId, state->CurrentLevel) : nullptr;
  // At the last level, or without a row for this level in the table, there is nothing to buy.
  if (row == nullptr || mercenaryManager_->IsMercenaryUpgradedToLastLevel(*state)) {
    // The card still needs a currency icon, so Soft is used here. Description, cost and required
    // level are not filled in.
    params.CurrencyType = CurrencyType::Soft;
    params.CurrencyIcon = CurrencySprite(currencyIcons_, params.CurrencyType);
    params.IsEnable = false;
    params.IsLocked = true;
    return params;
  }
  // The purchase adds this level's row, so the promised gathering is counted from it.
  params.Description = Localization::LocalizationManager::Format(
      TranslateOr(localizationManager_.get(), common.Description),
      {CurrencyManager::ConvertCurrency(state->CollectPower),
       "<color=green>" + CurrencyManager::ConvertCurrency(int64_t{state->CollectPower} + row->CollectPower)});
  // From here on state is not null, because a row is looked up only when there is a state.
  const auto [currency, cost] = CurrencyManagerExtension::Single(row->CurrencyCost);
  params.CurrencyType = currency;
  params.CurrencyIcon = CurrencySprite(currencyIcons_, currency);
  params.Cost = std::to_string(cost);
  // Filled in whether or not the level is reached; IsLocked tells the view which case applies.
  params.NeedLevel =
      Localization::LocalizationManager::Format(levelToOpenLocalization_, {std::to_string(row->HeroLevel)});
  // Affording the price and having the hero level are separate questions: a card can be affordable
  // and still locked.
  params.IsEnable = mercenaryManager_->CanBuy(currency, cost);
  params.IsLocked = mercenaryManager_->IsNeedHeroLevel(*row);
  return params;
}

// Passes the id alone; which level is bought, and at what price, is left to the manager.
void MercenaryWindow::AbilitySelected(const std::string& mercenaryId) {
  if (!IsShown() || !mercenaryManager_) return;
  mercenaryManager_->UpgradeLevelMercenarySpotByType(mercenaryId);
}

// Repaints without binding again, because the handlers from Initialize stay in place while the
// window is shown. It is itself called from such a handler.
void MercenaryWindow::UpdateViews() {
  if (!IsShown()) return;
  const auto ids = LoadData();
  for (size_t i = 0; i < views_.size(); ++i) InitializeView(*views_[i], i < ids.size() ? &ids[i] : nullptr);
  UpdateCollectPower();
}

void MercenaryWindow::BloodEssenceForAdsButton_OnClick() {
  if (!IsShown() || !advertisementManager_) return;
  // Copied at the click, so the reward granted equals the one requested even if the window shows
  // another mercenary by the time the advert ends.
  const int64_t amount = currentBloodEssenceReward_;
  advertisementManager_->TryToShowRewarded(
      "VideoRewarded",
      [window = Engine::Handle<MercenaryWindow>(this), amount](bool success) {
        MercenaryWindow* self = window.Get();
        // A failed advert, a destroyed window or an absent manager each end here with nothing
        // granted.
        if (self == nullptr || !success || !self->mercenaryManager_) return;
        self->mercenaryManager_->ApplyBloodEssenceRewardForRV(amount);
      },
      CoreLogic::Advertisement::AdvertisingPlacementType::None,
      CoreLogic::Advertisement::TypeReward::BloodEssence, amount);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
