/*
 * Sells stat levels from a row of cards that are matched to the requested stats by index. Each
 * showing reads the stat names into dataList_, fills the cards and binds their presses; a press
 * upgrades the stat through shopStatManager_ and then redraws from upgradeStatsManager_. The
 * views, dataList_ and the index captured by each handler must therefore keep the same order.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/ShopWindow.h"

#include <cmath>

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsManager.h"
#include "Engine/Ui/Button.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

using CoreLogic::BattleLogic::UpgradeStats::UpgradeType;
using CoreLogic::Currency::CurrencyType;

// The digits after the point in `format` set the precision, and the leading '0's among them are
// the decimals that always stay. With "0.##", 1.5 is first written "1.50" and becomes "1.5", while
// 2 goes from "2.00" to "2"; with "0.0", 2 stays "2.0".
std::string FormatStatNumber(float value, std::string_view format) {
  const size_t point = format.find('.');
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : format.substr(point + 1);
  const size_t fixed = decimals.find_first_not_of('0') == std::string_view::npos
                           ? decimals.size()
                           : decimals.find_first_not_of('0');
  std::string text = fmt::format("{:.{}f}", static_cast<double>(value), decimals.size());
  // A small negative value such as -0.3 rounds to "-0" in a whole-number format, and the sign is
  // dropped.
  if (decimals.empty()) return text == "-0" ? "0" : text;
  // Optional digits ('#') drop their trailing zeros, then the point when none is left.
  size_t keep = text.size();
  // Index of the first decimal. Trimming stops at first + fixed, so required zeros survive; if
  // keep falls back to `first`, only the point is left at the end and it goes too.
  const size_t first = text.find('.') + 1;
  while (keep > first + fixed && text[keep - 1] == '0') --keep;
  if (keep == first) --keep;
  text.resize(keep);
  return text;
}

void ShopWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  shopStatManager_ = provider.GetService<CoreLogic::BattleLogic::UpgradeStats::UpgradeShopManager>();
  upgradeStatsManager_ = provider.GetService<CoreLogic::BattleLogic::UpgradeStats::UpgradeStatsManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void ShopWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  for (const auto& path : cards_)
    if (Engine::Ui::Element* card = view->Find(path))
      views_.push_back(std::make_unique<SelectStatView>(*card));
  if (auto* decline = WidgetAt<Engine::Ui::Button>(view, declineButton_))
    decline_ = decline->OnClick().Subscribe([this] { HideRequest(); });
}

void ShopWindow::OnDestroy() {
  // The subscription and the views' callbacks capture this window, so they are released before the
  // base's OnDestroy.
  decline_ = {};
  views_.clear();
  BattleWindowOf::OnDestroy();
}

const std::vector<std::string>& ShopWindow::LoadData() {
  cache_.clear();
  const auto& data = WindowData();
  if (!data || !upgradeStatsManager_) return cache_;
  for (const UpgradeType type : data->UpgradeTypes) {
    const auto* stat = upgradeStatsManager_->GetStatDataByType(type);
    // An unknown type still takes a place, as an empty name that hides its card. Skipping it would
    // shift every later stat onto the wrong card.
    cache_.push_back(stat != nullptr ? stat->Name : std::string());
  }
  return cache_;
}

void ShopWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  Initialize();
}

void ShopWindow::Initialize() {
  dataList_ = LoadData();
  for (size_t i = 0; i < views_.size(); ++i) {
    InitializeView(*views_[i], i < dataList_.size() ? &dataList_[i] : nullptr);
    // Bound anew on every showing of the kept window: the handler replaces the last one.
    views_[i]->Bind(bus_, [this, i](const std::string& id) {
      AbilitySelected(id);
      RefreshAfterSelection(i);
    });
  }
}

void ShopWindow::InitializeView(SelectStatView& view, const std::string* statId) {
  const bool offered = statId != nullptr && !statId->empty();
  view.SetActive(offered);
  if (offered) view.SetParams(ParamsOf(*statId), FontOf(localizationManager_.get()));
}

// The id is the stat's name, which also serves as its translation key, whereas the icon path uses
// ID(). A stat that is not found gives params with only the id, so the button stays off.
StatViewParams ShopWindow::ParamsOf(const std::string& statId) const {
  StatViewParams params;
  params.AbilityId = statId;
  const auto* stat = upgradeStatsManager_ ? upgradeStatsManager_->GetStatDataByName(statId) : nullptr;
  // Past this line upgradeStatsManager_ cannot be null, because `stat` came from it.
  if (stat == nullptr) return params;
  params.Name = TranslateOr(localizationManager_.get(), stat->Name);
  params.Icon = "Shop/" + stat->ID();
  const auto* row = upgradeStatsManager_->GetCurrentStatsData(stat->Type);
  if (row == nullptr) {
    // Every level is bought.
    params.CurrencyType = static_cast<int32_t>(stat->Type) > 49 ? CurrencyType::Hard : CurrencyType::Soft;
    params.CurrencyIcon = CurrencySprite(currencyIcons_, params.CurrencyType);
    params.IsEnable = false;
    // Locked here means sold out: it hides the price and keeps a press from blaming the wallet.
    params.IsLocked = true;
    return params;
  }
  const float value = upgradeStatsManager_->GetCurrentStatValue(stat->Type);
  const float bonus = upgradeStatsManager_->GetBonus(stat->Type);
  // Shows the present value, then the value after buying, both with the bonus applied. For value
  // 10, bonus 1.5 and a row adding 2, the numbers are 10 * 1.5 = 15 and 1.5 * (10 + 2) = 18.
  params.Description = Localization::LocalizationManager::Format(
      TranslateOr(localizationManager_.get(), stat->Description),
      {FormatStatNumber(value * bonus, stat->Format),
       "<color=green>" + FormatStatNumber(bonus * (value + row->Value), stat->Format)});
  params.Cost = std::to_string(row->Cost);
  params.NeedLevel = Localization::LocalizationManager::Format(
      TranslateOr(localizationManager_.get(), levelToOpenKey_), {std::to_string(row->HeroLevel)});
  params.CurrencyType = stat->Currency;
  params.CurrencyIcon = CurrencySprite(currencyIcons_, stat->Currency);
  params.IsEnable = upgradeStatsManager_->CanBuy(stat->Currency, row->Cost);
  params.IsLocked = upgradeStatsManager_->IsNeedHeroLevel(stat->Type);
  return params;
}

void ShopWindow::AbilitySelected(const std::string& statId) {
  if (!IsShown() || !shopStatManager_) return;
  // No result is read here. The handler calls RefreshAfterSelection next in any case, and the
  // cards then show whatever the managers hold.
  shopStatManager_->UpgradeStat(statId);
}

void ShopWindow::RefreshAfterSelection(size_t selected) {
  if (!IsShown() || !upgradeStatsManager_) return;
  // Every card is revisited because they share one wallet: paying for one stat can put another out
  // of reach.
  for (size_t i = 0; i < views_.size(); ++i) {
    const std::string* id = i < dataList_.size() ? &dataList_[i] : nullptr;
    if (id == nullptr || id->empty()) {
      views_[i]->SetActive(false);
      continue;
    }
    const auto* stat = upgradeStatsManager_->GetStatDataByName(*id);
    // A non-null row implies a non-null stat, which is why the else branch below uses `stat`
    // unchecked. No row, whether sold out or unknown, locks the card.
    const auto* row = stat != nullptr ? upgradeStatsManager_->GetCurrentStatsData(stat->Type) : nullptr;
    if (row == nullptr) {
      views_[i]->UpdateCostBacklight(false, true);
    } else {
      views_[i]->UpdateCostBacklight(upgradeStatsManager_->CanBuy(stat->Currency, row->Cost),
                                     upgradeStatsManager_->IsNeedHeroLevel(stat->Type));
    }
  }
  // Only the bought card has a new level, and so new description, cost and required level; the
  // others needed just their buy state.
  if (selected < views_.size() && selected < dataList_.size())
    InitializeView(*views_[selected], &dataList_[selected]);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
