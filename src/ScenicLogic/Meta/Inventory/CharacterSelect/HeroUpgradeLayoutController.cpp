/*
 * Runs the hero upgrade panel. Show activates it and SetInfo fills the details, rewards, price and
 * button for one hero, whose id stays in selectedHero_. A press on the upgrade button only asks
 * the heroes manager to buy a level; the panel is filled again when HeroUpgradedEvent arrives.
 * Inject has to come before the first Show, since it fetches the managers, injects the child
 * widgets and subscribes to the clicks, the event and the back key. Show and Hide each emit a
 * signal and push a request about the inventory camera's background.
 */
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroUpgradeLayoutController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationKeys.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroInfoController.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroLabels.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect {

using Localization::LocalizationManager;
using ScenicLogic::Common::UI::WidgetAt;

// ---- UpgradePriceController --------------------------------------------------------------------------

void UpgradePriceController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localizationManager_ = provider.GetService<LocalizationManager>();
  currencyManager_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
}

void UpgradePriceController::Set(const CoreLogic::Heroes::Data::HeroesProgressData& level) const {
  // Without a currency manager the player counts as owning 0, and the price is still written.
  const int64_t owned =
      currencyManager_ ? currencyManager_->GetCurrencyAmount(CoreLogic::Currency::CurrencyType::HeroProgress)
                       : 0;
  const std::string name = localizationManager_
                               ? localizationManager_->GetTranslation(progressCurrencyLocalizationKey_)
                               : progressCurrencyLocalizationKey_;
  // Built in two steps: 40 owned at a price of 100 gives "40/100", which is then put behind the
  // currency's name. The owned amount is not capped, so 150 reads "150/100".
  const std::string amounts = LocalizationManager::Format(
      ProgressCurrencyFormat, {std::to_string(owned), std::to_string(level.ProgressCurrencyPrice)});
  WriteLabel(Owner(), progressCurrencyPriceLabel_,
             LocalizationManager::Format(ProgressCurrencyContentFormat, {name, amounts}),
             localizationManager_.get());
  // The soft currency shows its price alone, without the amount owned: 500 reads "x 500".
  WriteLabel(Owner(), softCurrencyPriceLabel_,
             LocalizationManager::Format(SoftCurrencyFormat, {std::to_string(level.SoftCurrencyPrice)}),
             localizationManager_.get());
}

// ---- UpgradeButton -----------------------------------------------------------------------------------

Engine::Ui::Button* UpgradeButton::ButtonComponent() const {
  // The button sits on the same element as this widget, not at a path below it. Callers must
  // expect null.
  return Owner().Get<Engine::Ui::Button>();
}

// Each of the two states sets both contents, so the result does not depend on which state was
// shown before.
void UpgradeButton::SetPriceState(bool interactable) const {
  ShowAt(Owner(), maxLvlContent_, false);
  ShowAt(Owner(), priceContent_, true);
  if (Engine::Ui::Button* button = ButtonComponent()) SetButtonInteractable(*button, interactable);
}

void UpgradeButton::SetMaxLevelState() const {
  // At the last level there is nothing to buy, so the button takes no press, and
  // SetButtonInteractable dims its image as well.
  if (Engine::Ui::Button* button = ButtonComponent()) SetButtonInteractable(*button, false);
  ShowAt(Owner(), maxLvlContent_, true);
  ShowAt(Owner(), priceContent_, false);
}

// ---- UpgradeCharacteristicsViewController ------------------------------------------------------------

void UpgradeCharacteristicsViewController::Inject(std::shared_ptr<LocalizationManager> localization) {
  // This view is not an injectable component; HeroProgressCharacteristicsController hands it the
  // manager. Until then it writes raw keys and bare numbers.
  localizationManager_ = std::move(localization);
}

void UpgradeCharacteristicsViewController::Set(const CoreLogic::Heroes::Data::HeroProgressData& reward,
                                               const CoreLogic::Heroes::HeroState& hero) const {
  ShowAt(Owner(), allHeroesLabel_, reward.EffectTarget == CoreLogic::Heroes::ProgressEffectTarget::AllHeroes);
  // The two conditions are exact opposites, so one of the two contents is shown and the other
  // hidden. For a hero at level 5, a reward of level 5 is received and one of level 6 is blocked.
  ShowAt(Owner(), blockedContent_, hero.Level < reward.Level);
  ShowAt(Owner(), recievedContent_, hero.Level >= reward.Level);
  WriteLabel(Owner(), level_, GetLevelText(std::to_string(reward.Level)), localizationManager_.get());
  WriteLabel(Owner(), contentLabel_, GetDescription(reward), localizationManager_.get());
}

std::string UpgradeCharacteristicsViewController::GetDescription(
    const CoreLogic::Heroes::Data::HeroProgressData& reward) const {
  // The key is a string_view, so the fallback below has to copy it into a string of its own.
  const std::string_view key = Localization::LocalizationKeys::Meta::Inventory::StatKey(reward.Stat);
  const std::string stat =
      localizationManager_ ? localizationManager_->GetTranslation(key) : std::string(key);
  // A percent multiplier is stored as a fraction: 0.25 becomes "+ 25%". Other kinds are written
  // unscaled, so 12.5 becomes "+ 12.5". Neither is rounded.
  const std::string amount =
      reward.FormatValueKind == CoreLogic::Heroes::StatValueKind::PercentMultiplier
          ? LocalizationManager::Format(MultFormat, {fmt::format("{}", reward.Value * 100.0f)})
          : LocalizationManager::Format(AddFormat, {fmt::format("{}", reward.Value)});
  return LocalizationManager::Format(ContentFormat, {stat, amount});
}

std::string UpgradeCharacteristicsViewController::GetLevelText(const std::string& level) const {
  // The level goes into the translation as its argument; without a manager the number stands
  // alone.
  return localizationManager_ ? localizationManager_->GetTranslation(levelLocalizationKey_, level) : level;
}

// ---- HeroProgressCharacteristicsController -----------------------------------------------------------

std::vector<UpgradeCharacteristicsViewController*> HeroProgressCharacteristicsController::Views() const {
  // Keeps the order of the configured paths but drops those that find no view, so the pointers are
  // never null and later rows move up. With the second of three paths missing, the third path's
  // row takes the second reward.
  std::vector<UpgradeCharacteristicsViewController*> views;
  for (const std::string& path : characteristicsViews_)
    if (auto* view = WidgetAt<UpgradeCharacteristicsViewController>(Owner(), path)) views.push_back(view);
  return views;
}

void HeroProgressCharacteristicsController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  heroesManager_ = provider.GetService<CoreLogic::Heroes::HeroesManager>();
  const auto localization = provider.GetService<LocalizationManager>();
  // Only rows that exist at this moment receive the localization manager.
  for (UpgradeCharacteristicsViewController* view : Views()) view->Inject(localization);
}

void HeroProgressCharacteristicsController::Set(const std::string& heroId) const {
  if (!heroesManager_) return;
  const auto* hero = heroesManager_->GetHeroState(heroId);
  // The received and blocked marks need the hero's level, so without a state the rows are left as
  // they were.
  if (hero == nullptr) return;
  const auto& rewards = heroesManager_->GetHeroProgressData(heroId);
  const auto views = Views();
  // Rows and rewards are paired by index, and the shorter list ends the loop.
  for (size_t i = 0; i < views.size() && i < rewards.size(); ++i) views[i]->Set(rewards[i], *hero);
}

// ---- UpgradeLayoutUpgradeMessage ---------------------------------------------------------------------

void UpgradeLayoutUpgradeMessage::Set(int32_t level) const {
  // With null for the localization manager, WriteLabel sets the number and leaves the label's font
  // alone.
  WriteLabel(Owner(), levelLabel_, std::to_string(level), nullptr);
}

// ---- HeroUpgradeLayoutController ---------------------------------------------------------------------

HeroInfoController* HeroUpgradeLayoutController::HeroInfo() const {
  return WidgetAt<HeroInfoController>(Owner(), heroInfoController_);
}
UpgradeButton* HeroUpgradeLayoutController::Upgrade() const {
  return WidgetAt<UpgradeButton>(Owner(), upgradeButton_);
}
HeroProgressCharacteristicsController* HeroUpgradeLayoutController::Characteristics() const {
  return WidgetAt<HeroProgressCharacteristicsController>(Owner(), characteristicsController_);
}
bool HeroUpgradeLayoutController::IsShown() const {
  return Owner().ActiveSelf();
}
bool HeroUpgradeLayoutController::CloseInteractable() const {
  const auto* button = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_);
  // A missing close button counts as not interactable, so the back key does not close the panel
  // then either.
  return button != nullptr && button->IsInteractable();
}

void HeroUpgradeLayoutController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  heroesManager_ = provider.GetService<CoreLogic::Heroes::HeroesManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

void HeroUpgradeLayoutController::Inject(std::shared_ptr<GameResources::IconsResources> abilityIcons) {
  // Comes first because the event and back key subscriptions below use the managers it fetches.
  Injection::ScenicInjector::Inject(*this);
  // The info panel runs its own injection, as it also needs the icons. The rewards and the price
  // take only services, so the injector is called on them directly.
  if (HeroInfoController* info = HeroInfo()) info->Inject(std::move(abilityIcons));
  if (HeroProgressCharacteristicsController* rewards = Characteristics())
    Injection::ScenicInjector::Inject(*rewards);
  if (auto* price = WidgetAt<UpgradePriceController>(Owner(), priceController_))
    Injection::ScenicInjector::Inject(*price);
  // The check keeps a repeated Inject from subscribing twice, which would fill the panel twice for
  // each upgrade.
  if (eventManager_ && !eventManager_->IsSubscribed<&HeroUpgradeLayoutController::OnHeroUpgraded>(this))
    eventManager_->SubscribeTo<&HeroUpgradeLayoutController::OnHeroUpgraded>(this);
  if (auto* close = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    close_ = close->OnClick().Subscribe([this] { Hide(); });
  if (UpgradeButton* upgrade = Upgrade())
    if (Engine::Ui::Button* button = upgrade->ButtonComponent())
      upgrade_ = button->OnClick().Subscribe([this] {
        // The id is read at the moment of the press, so this one subscription serves whichever
        // hero SetInfo chose last.
        if (heroesManager_) heroesManager_->BuyLevel(selectedHero_);
      });
  // Drawn over the hero selection, this layout is offered the back key first, so one press closes it
  // alone.
  if (const auto ui = ui_.lock())
    back_ = ui->Events().TakeBack([this]() -> Engine::Ui::Element* { return IsShown() ? &Owner() : nullptr; },
                                  [this] {
                                    // Returning false reports the press as not handled here. The
                                    // back key follows the close button: while that is disabled,
                                    // neither closes the panel.
                                    if (!IsShown() || !CloseInteractable()) return false;
                                    Hide();
                                    return true;
                                  });
}

void HeroUpgradeLayoutController::Show(const std::string& heroId) {
  Owner().SetActive(true);
  // Filled before LayoutShowed is emitted, so listeners find the new hero's details already in
  // place.
  SetInfo(heroId);
  LayoutShowed.Emit();
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::WindowShow);
  if (eventManager_) eventManager_->PushEvent(Meta_InventoryCameraBackgroundVisibilityRequest{false});
}

// Deactivates before emitting, so listeners to LayoutHidden meet a panel that is already closed.
// selectedHero_ is kept, so an upgrade that happens while the panel is hidden still refreshes it.
void HeroUpgradeLayoutController::Hide() {
  Owner().SetActive(false);
  LayoutHidden.Emit();
  if (eventManager_) eventManager_->PushEvent(Meta_InventoryCameraBackgroundVisibilityRequest{true});
}

// The event's own hero is not looked at: any upgrade refills the panel for the selected one.
// Before the first SetInfo no hero is selected and nothing happens.
void HeroUpgradeLayoutController::OnHeroUpgraded(const CoreLogic::Heroes::Events::HeroUpgradedEvent&) {
  if (!selectedHero_.empty()) SetInfo(selectedHero_);
}

void HeroUpgradeLayoutController::SetInfo(const std::string& heroId) {
  // OnHeroUpgraded passes selectedHero_ itself, so `heroId` may refer to this very member;
  // clearing the member before the assignment could lose the id.
  selectedHero_ = heroId;
  if (!heroesManager_) return;
  // The state may be null for the info panel, which then shows level 1.
  if (HeroInfoController* info = HeroInfo())
    info->Set(heroesManager_->GetHeroData(heroId), heroesManager_->GetHeroState(heroId));
  if (HeroProgressCharacteristicsController* rewards = Characteristics()) rewards->Set(heroId);
  UpgradeButton* upgrade = Upgrade();
  // A null result is taken as the last level and leads to the maximum state below.
  if (const auto* next = heroesManager_->GetNextLevelData(heroId)) {
    if (auto* price = WidgetAt<UpgradePriceController>(Owner(), priceController_)) price->Set(*next);
    // The price is written whether or not it can be paid; CanBuyLevel only decides if the button
    // takes a press.
    if (upgrade) upgrade->SetPriceState(heroesManager_->CanBuyLevel(heroId));
    // A level that costs no hero tokens hides their container: a price of 0 hides it, 1 shows it.
    ShowAt(Owner(), heroProgressCurrencyContainer_, next->ProgressCurrencyPrice > 0);
  } else {
    // The price labels are not rewritten here and keep their old numbers, while SetMaxLevelState
    // hides the button's price content.
    if (upgrade) upgrade->SetMaxLevelState();
    ShowAt(Owner(), heroProgressCurrencyContainer_, false);
  }
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect
