/*
 * Drives the inventory's hero selection panel, from the cards through the chosen hero's details to
 * buying, selecting, upgrading and changing skins. A card click reaches
 * CharacterSelectLayoutController through the selector's OnSelect signal; the panel announces the
 * hero with HeroChangedEvent and fills the info block, the buttons and the skins button from
 * HeroesManager. A purchase starts in HeroSelectionButtonsController and its answer comes back as
 * an event, which the buttons use to hide the loader and the panel uses to redraw or to explain a
 * refusal. Child widgets are looked up by path at each use, so the paths must be read before Init
 * and InjectServices run.
 */
#include "ScenicLogic/Meta/Inventory/CharacterSelect/CharacterSelectLayoutController.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/KeptAssets.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Battle/Player/Events/PlayerEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroInfoController.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroLabels.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroUpgradeLayoutController.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/CharacterSelect/CharacterSelectEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/CharacterSelect/SkinsLayoutButton.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsLayoutController.h"

namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect {

using CoreLogic::Heroes::HeroPriceKind;
using ScenicLogic::Common::UI::WidgetAt;
using UI::Screens::InventoryScreen::CharacterSelect::HeroGlobalChangedEvent;
using UI::Screens::InventoryScreen::CharacterSelect::SkinsLayoutButton;
using UI::Screens::InventoryScreen::HeroesSkins::HeroesSkinsLayoutController;
namespace HeroesEvents = CoreLogic::Heroes::Events;

namespace {

// Gives null when there is no Resources service; SetView then finds no sprite in that table and
// still fills the rest of the card.
std::shared_ptr<GameResources::AtlasSpritesResource> LoadTable(
    CoreLogic::Container::IServiceProvider& provider, const std::string& path) {
  const auto resources = provider.GetService<Engine::Resources>();
  // The logger is held by a temporary here, which lives until the whole return expression is done,
  // so the raw pointer stays valid throughout Load.
  return resources ? GameResources::AtlasSpritesResource::Load(*resources, path,
                                                               provider.GetService<Engine::Log>().get())
                   : nullptr;
}

}  // namespace

// ---- HeroSelectionViewController ---------------------------------------------------------------------

void HeroSelectionViewController::Read(const nlohmann::json& fields) {
  // Each key falls back to the member's present value, so an absent key keeps the default path. A
  // key that is present but not a string makes nlohmann's value() throw.
  SelectionCard::Read(fields);
  heroIcon_ = fields.value("heroIcon", heroIcon_);
  frameIcon_ = fields.value("frameIcon", frameIcon_);
  levelLabel_ = fields.value("levelLabel", levelLabel_);
  upgradeNotification_ = fields.value("upgradeNotification", upgradeNotification_);
  notification_ = fields.value("notification", notification_);
}

// Takes everything ready-made from HeroesSelectorController::SetView and asks no service itself.
// An image that is not in the template is skipped.
void HeroSelectionViewController::Set(const std::string& heroId, const std::string* icon,
                                      const std::string* frame, int32_t level, int32_t maxLevel,
                                      bool canUpgrade, bool hasNewSkins, bool isDiscovered) {
  SetId(heroId);
  if (auto* image = WidgetAt<Engine::Ui::Image>(Owner(), heroIcon_))
    image->SetSprite(icon ? *icon : std::string());
  if (auto* image = WidgetAt<Engine::Ui::Image>(Owner(), frameIcon_))
    image->SetSprite(frame ? *frame : std::string());
  // Level 3 of 10 is written as "3/10". The text is already complete, so no localization manager
  // is passed, unlike for the price and error labels.
  WriteLabel(Owner(), levelLabel_,
             Localization::LocalizationManager::Format(LevelFormat,
                                                       {std::to_string(level), std::to_string(maxLevel)}),
             nullptr);
  ShowAt(Owner(), upgradeNotification_, canUpgrade);
  ShowAt(Owner(), notification_, hasNewSkins);
  // The flag is inverted: the badge marks heroes not yet discovered.
  SetNewNotification(!isDiscovered);
}

// ---- HeroesSelectorController ------------------------------------------------------------------------

void HeroesSelectorController::Read(const nlohmann::json& fields) {
  BaseSelectorController::Read(fields);
  heroesIcons_ = fields.value("heroesIcons", heroesIcons_);
  inventoryItemsIcons_ = fields.value("inventoryItemsIcons", inventoryItemsIcons_);
}

void HeroesSelectorController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  heroesManager_ = provider.GetService<CoreLogic::Heroes::HeroesManager>();
  skinsManager_ = provider.GetService<CoreLogic::Heroes::HeroesSkinsManager>();
  // The table paths come from the template, so Read has to run before the services are injected;
  // otherwise the default tables would be loaded.
  portraits_ = LoadTable(provider, heroesIcons_);
  frames_ = LoadTable(provider, inventoryItemsIcons_);
}

// Keeps the level cap in maxLevel_ for SetView to reuse on each card. Without a PrepareSet first,
// cards would show the initial 0 as the cap.
void HeroesSelectorController::PrepareSet() {
  BaseSelectorController::PrepareSet();
  maxLevel_ = heroesManager_ ? heroesManager_->GetHeroesMaxProgress() : 0;
}

// Joins two sources: the hero's data gives the frame, and his state gives worn skin, level and
// discovery. The state may be null, and then there is no skin id to find a portrait by.
void HeroesSelectorController::SetView(HeroSelectionViewController& view, const std::string& heroId) {
  if (!heroesManager_) return;
  const auto& data = heroesManager_->GetHeroData(heroId);
  const auto* state = heroesManager_->GetHeroState(heroId);
  const std::string* icon = portraits_ && state ? portraits_->FindSprite(state->SelectedSkin) : nullptr;
  const std::string* frame = frames_ ? frames_->FindSprite(data.FrameType) : nullptr;
  // Without a state the hero counts as level 1 and undiscovered, so with a cap of 10 his card
  // reads "1/10" and carries the new badge.
  view.Set(heroId, icon, frame, state ? state->Level : 1, maxLevel_, heroesManager_->CanBuyLevel(heroId),
           skinsManager_ && skinsManager_->AreNewSkinsAvailableForHero(heroId), state && state->IsDiscovered);
}

// The base class handles the click first, and after that the hero is reported as discovered, even
// if he already was.
void HeroesSelectorController::OnViewClicked(const std::string& heroId) {
  BaseSelectorController::OnViewClicked(heroId);
  if (heroesManager_) heroesManager_->HeroDiscoverState(heroId, true);
}

// ---- HeroSelectionButtonsController ------------------------------------------------------------------

void HeroSelectionButtonsController::Read(const nlohmann::json& fields) {
  Widget::Read(fields);
  upgradeNotification_ = fields.value("upgradeNotification", upgradeNotification_);
  selectButton_ = fields.value("selectButton", selectButton_);
  buyButton_ = fields.value("buyButton", buyButton_);
  buySimpleText_ = fields.value("buySimpleText", buySimpleText_);
  buyPriceText_ = fields.value("buyPriceText", buyPriceText_);
  buyPriceBlock_ = fields.value("buyPriceBlock", buyPriceBlock_);
  hardCurrencyIcon_ = fields.value("hardCurrencyIcon", hardCurrencyIcon_);
  softCurrencyIcon_ = fields.value("softCurrencyIcon", softCurrencyIcon_);
}

// Needs the button paths from Read, as both click subscriptions are made here. The callbacks
// capture this, so the subscriptions are kept in members of the same object.
void HeroSelectionButtonsController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  heroesManager_ = provider.GetService<CoreLogic::Heroes::HeroesManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  shopManager_ = provider.GetService<CoreLogic::Shop::ShopManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  if (auto* buy = WidgetAt<Engine::Ui::Button>(Owner(), buyButton_))
    buy_ = buy->OnClick().Subscribe([this] { OnBuyButtonClicked(); });
  if (auto* select = WidgetAt<Engine::Ui::Button>(Owner(), selectButton_))
    select_ = select->OnClick().Subscribe([this] { OnSelectButtonClicked(); });
  // One test on OnHeroChanged stands for the three handlers because they are subscribed together.
  // A handler added apart from this group would need its own test against being subscribed twice.
  if (!eventManager_ || eventManager_->IsSubscribed<&HeroSelectionButtonsController::OnHeroChanged>(this))
    return;
  eventManager_->SubscribeTo<&HeroSelectionButtonsController::OnHeroChanged>(this);
  eventManager_->SubscribeTo<&HeroSelectionButtonsController::OnHeroBought>(this);
  eventManager_->SubscribeTo<&HeroSelectionButtonsController::OnHeroBuyRefused>(this);
}

// Stores the id before looking at the state, so a hero without a state still becomes the one the
// click handlers act on, while the buttons keep their former look.
void HeroSelectionButtonsController::Set(const std::string& heroId) {
  selectedHero_ = heroId;
  const auto* state = heroesManager_ ? heroesManager_->GetHeroState(heroId) : nullptr;
  // A missing manager leaves here too, as it gives a null state; the lines below rely on that and
  // use heroesManager_ unchecked.
  if (state == nullptr) return;
  const bool bought = state->IsBought;
  ShowAt(Owner(), buyButton_, !bought);
  ShowAt(Owner(), selectButton_, bought);
  // The current hero's select button stays visible but takes no press, as there is nothing to
  // change.
  if (auto* select = WidgetAt<Engine::Ui::Button>(Owner(), selectButton_))
    SetButtonInteractable(*select, heroId != heroesManager_->CurrentHero());
  SetBuyButtonState(heroId);
  ShowAt(Owner(), upgradeNotification_, heroesManager_->CanBuyLevel(heroId));
}

// Switches the buy button from plain text to a price. The currency icons are left to the caller,
// who knows which one fits.
void HeroSelectionButtonsController::SetCurrencyView(const std::string& price) const {
  ShowAt(Owner(), buyPriceBlock_, true);
  ShowAt(Owner(), buySimpleText_, false);
  WriteLabel(Owner(), buyPriceText_, price, localizationManager_.get());
}

// The counterpart of SetCurrencyView for heroes whose button shows no price. The currency icons
// are not touched; by the default paths they sit under the price block that is hidden here.
void HeroSelectionButtonsController::SetSimpleView() const {
  ShowAt(Owner(), buyPriceBlock_, false);
  ShowAt(Owner(), buySimpleText_, true);
}

// Requires heroesManager_ to be present. Set calls it for bought heroes as well, whose buy button
// is hidden at that moment.
void HeroSelectionButtonsController::SetBuyButtonState(const std::string& heroId) const {
  const auto& price = heroesManager_->GetPriceData(heroId);
  // A price kind the rules cannot obtain starts nothing, so its button takes no press.
  if (auto* buy = WidgetAt<Engine::Ui::Button>(Owner(), buyButton_))
    SetButtonInteractable(*buy, price.PriceKind != HeroPriceKind::Unknown);
  switch (price.PriceKind) {
    // Both in-game currencies share one number and differ in the icon: a Soft price of 500 writes
    // "500", shows the soft icon and hides the hard one.
    case HeroPriceKind::Soft:
    case HeroPriceKind::Hard:
      SetCurrencyView(std::to_string(price.InGameCurrencyPrice));
      ShowAt(Owner(), softCurrencyIcon_, price.PriceKind == HeroPriceKind::Soft);
      ShowAt(Owner(), hardCurrencyIcon_, price.PriceKind == HeroPriceKind::Hard);
      return;
    // The cost text comes from the shop manager, or from the price data's default when there is
    // none. Both icons are switched off because an earlier hero may have left one on.
    case HeroPriceKind::RealCurrency:
      SetCurrencyView(shopManager_ ? shopManager_->GetCost(price) : price.DefaultStorePrice());
      ShowAt(Owner(), softCurrencyIcon_, false);
      ShowAt(Owner(), hardCurrencyIcon_, false);
      return;
    // These kinds have no amount to show. The button still takes a press, and an unmet chapter or
    // level condition comes back as a refusal that the panel turns into a toast.
    case HeroPriceKind::Free:
    case HeroPriceKind::ChapterProgress:
    case HeroPriceKind::LevelProgress:
      SetSimpleView();
      return;
    case HeroPriceKind::Unknown:
      break;
  }
  // The cases above return, so this is reached for Unknown or an unlisted value. The price block
  // and the plain text then stay as the previous hero left them.
  CoreLogic::Debug::LogError("SetBuyButtonState: ArgumentOutOfRangeException");
}

// Asks for the price again at the moment of the press, for the hero last passed to Set.
void HeroSelectionButtonsController::OnBuyButtonClicked() {
  if (!heroesManager_ || !eventManager_) return;
  const HeroPriceKind kind = heroesManager_->GetPriceData(selectedHero_).PriceKind;
  // A real-money purchase needs an active shop. Without one the player gets a message, and neither
  // the loader nor the purchase starts.
  if (kind == HeroPriceKind::RealCurrency && !(shopManager_ && shopManager_->IsActive())) {
    eventManager_->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_connection"});
    return;
  }
  if (kind == HeroPriceKind::Unknown) return;
  // Set before TryToBuyHero so that an answer arriving within that call finds the flag up. Set
  // afterwards, it would make HideLoader ignore the answer and leave the loader on screen.
  buying_ = true;
  eventManager_->PushEvent(ShowProcessingLoaderEvent{"system_purchase_processing"});
  heroesManager_->TryToBuyHero(selectedHero_);
}

// Repeats the test against the current hero that Set uses to disable the button, so a press that
// still gets here neither selects him again nor sends the event.
void HeroSelectionButtonsController::OnSelectButtonClicked() {
  if (!heroesManager_ || selectedHero_ == heroesManager_->CurrentHero()) return;
  heroesManager_->SelectHero(selectedHero_);
  if (eventManager_) eventManager_->PushEvent(HeroGlobalChangedEvent{});
}

// The flag ties the loader to a purchase started by this widget: an answer to a purchase begun
// elsewhere, or a second answer, hides nothing. It is cleared before the event goes out.
void HeroSelectionButtonsController::HideLoader() {
  if (!buying_) return;
  buying_ = false;
  if (eventManager_) eventManager_->PushEvent(HideProcessingLoaderEvent{});
}

// Follows hero changes whoever announces them. When the panel closes it announces the current
// hero, so the buttons return to him too.
void HeroSelectionButtonsController::OnHeroChanged(const HeroesEvents::HeroChangedEvent& event) {
  Set(event.HeroId);
}

// The event's hero is not compared with selectedHero_: a bought answer for another hero also ends
// the wait. The refusal handler below behaves the same way.
void HeroSelectionButtonsController::OnHeroBought(const HeroesEvents::HeroBoughtEvent&) {
  HideLoader();
}

void HeroSelectionButtonsController::OnHeroBuyRefused(const HeroesEvents::HeroBuyingRefusedEvent&) {
  HideLoader();
}

// ---- HeroBuyingErrorController -----------------------------------------------------------------------

void HeroBuyingErrorController::Read(const nlohmann::json& fields) {
  ErrorController::Read(fields);
  errorLabel_ = fields.value("errorLabel", errorLabel_);
}

void HeroBuyingErrorController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ErrorController::InjectServices(provider);
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  chaptersManager_ = provider.GetService<CoreLogic::Chapters::ChaptersManager>();
}

// The label is written before the toast is shown, so it does not appear with the text of an
// earlier error.
void HeroBuyingErrorController::Play(const std::string& text) {
  WriteLabel(Owner(), errorLabel_, text, localizationManager_.get());
  ShowError();
}

// A refusal that arrives while the toast plays is dropped, not queued, so the text on screen does
// not change midway.
void HeroBuyingErrorController::ShowChapterError(const CoreLogic::Heroes::HeroPriceData& price) {
  if (IsPlaying() || !localizationManager_) return;
  // The message needs the chapter's serial number, not the value stored in the price. Without a
  // chapters manager the toast still plays, with 0 as the chapter.
  const int32_t chapter =
      chaptersManager_ ? chaptersManager_->GetChapterSerialNumber(price.OpeningChapter) : 0;
  Play(localizationManager_->GetTranslation(ChapterFormatKey, chapter, price.OpeningStage));
}

// Unlike the chapter message, the level goes into the translation just as the price data holds it.
void HeroBuyingErrorController::ShowLevelError(const CoreLogic::Heroes::HeroPriceData& price) {
  if (IsPlaying() || !localizationManager_) return;
  Play(localizationManager_->GetTranslation(LevelFormatKey, price.OpeningLevel));
}

// ---- CharacterSelectLayoutController -----------------------------------------------------------------

void CharacterSelectLayoutController::Read(const nlohmann::json& fields) {
  Widget::Read(fields);
  // This one names a resource that InjectServices loads; the keys below are widget paths.
  abilitiesIconResources_ = fields.value("abilitiesIconResources", abilitiesIconResources_);
  closeButton_ = fields.value("closeButton", closeButton_);
  upgradeButton_ = fields.value("upgradeButton", upgradeButton_);
  skinsButton_ = fields.value("skinsButton", skinsButton_);
  characterUpgrade_ = fields.value("characterUpgrade", characterUpgrade_);
  infoController_ = fields.value("infoController", infoController_);
  heroesSelector_ = fields.value("heroesSelector", heroesSelector_);
  buttonsController_ = fields.value("buttonsController", buttonsController_);
  buyingErrorController_ = fields.value("buyingErrorController", buyingErrorController_);
  skinsLayoutController_ = fields.value("skinsLayoutController", skinsLayoutController_);
}

// This getter and the ones after it search by path on each call and may give null, so callers test
// the result before using it.
HeroesSelectorController* CharacterSelectLayoutController::Selector() const {
  return WidgetAt<HeroesSelectorController>(Owner(), heroesSelector_);
}
HeroInfoController* CharacterSelectLayoutController::Info() const {
  return WidgetAt<HeroInfoController>(Owner(), infoController_);
}
HeroUpgradeLayoutController* CharacterSelectLayoutController::Upgrade() const {
  return WidgetAt<HeroUpgradeLayoutController>(Owner(), characterUpgrade_);
}
HeroesSkinsLayoutController* CharacterSelectLayoutController::Skins() const {
  return WidgetAt<HeroesSkinsLayoutController>(Owner(), skinsLayoutController_);
}
SkinsLayoutButton* CharacterSelectLayoutController::SkinsButton() const {
  return WidgetAt<SkinsLayoutButton>(Owner(), skinsButton_);
}
// There is no separate shown flag: the owner's active state, which Show and Hide switch, is the
// record they both check.
bool CharacterSelectLayoutController::IsShown() const {
  return Owner().ActiveSelf();
}
bool CharacterSelectLayoutController::CloseInteractable() const {
  const auto* button = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_);
  return button != nullptr && button->IsInteractable();
}
// Returns a reference, so the case without a selector needs a string that outlives the call; the
// static one serves for that.
const std::string& CharacterSelectLayoutController::ChosenHero() const {
  static const std::string kNone;
  const HeroesSelectorController* selector = Selector();
  return selector ? selector->SelectedItem() : kNone;
}

// Clearing first lets Init run again without connecting the same handlers twice, which would
// handle each selection or press twice.
void CharacterSelectLayoutController::Init() {
  subscriptions_.Clear();
  if (HeroesSelectorController* selector = Selector())
    subscriptions_.Add(
        selector->OnSelect.Connect([this](const std::string& heroId) { OnHeroSelected(heroId); }));
  if (SkinsLayoutButton* skins = SkinsButton())
    subscriptions_.Add(skins->OnClick.Connect([this] { OnSkinsButtonClicked(); }));
}

// Injects this panel and then hands the provider or the icon table on to its children. A child
// missing from the template is passed over.
void CharacterSelectLayoutController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  heroesManager_ = provider.GetService<CoreLogic::Heroes::HeroesManager>();
  skinsManager_ = provider.GetService<CoreLogic::Heroes::HeroesSkinsManager>();
  if (const auto resources = provider.GetService<Engine::Resources>())
    abilityIcons_ = Engine::LoadKept<GameResources::IconsResources>(*resources, abilitiesIconResources_);
  // The ability icons must be loaded by now, since the info block here and the upgrade panel below
  // are given the pointer itself. Without a Resources service they are handed whatever
  // abilityIcons_ held before, at first null.
  if (HeroInfoController* info = Info()) info->Inject(abilityIcons_);
  if (HeroesSelectorController* selector = Selector()) selector->InjectServices(provider);
  if (auto* buttons = WidgetAt<HeroSelectionButtonsController>(Owner(), buttonsController_))
    buttons->InjectServices(provider);
  if (HeroUpgradeLayoutController* upgrade = Upgrade()) upgrade->Inject(abilityIcons_);
  // The test on OnHeroBought covers the three handlers subscribed together here.
  // OnMetaScreenChanged is left out on purpose of this group: Show subscribes it and Hide drops
  // it.
  if (eventManager_ && !eventManager_->IsSubscribed<&CharacterSelectLayoutController::OnHeroBought>(this)) {
    eventManager_->SubscribeTo<&CharacterSelectLayoutController::OnHeroBuyingRefused>(this);
    eventManager_->SubscribeTo<&CharacterSelectLayoutController::OnHeroBought>(this);
    eventManager_->SubscribeTo<&CharacterSelectLayoutController::OnHeroUpgraded>(this);
  }
  if (auto* toast = WidgetAt<HeroBuyingErrorController>(Owner(), buyingErrorController_))
    toast->InjectServices(provider);
  if (HeroesSkinsLayoutController* skins = Skins()) skins->InjectServices(provider);

  if (auto* close = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    close_ = close->OnClick().Subscribe([this] { Hide(); });
  if (auto* upgrade = WidgetAt<Engine::Ui::Button>(Owner(), upgradeButton_))
    upgrade_ = upgrade->OnClick().Subscribe([this] {
      // The chosen hero is read at the press, not when the callback is made, so the upgrade panel
      // opens for whoever is selected then.
      if (HeroUpgradeLayoutController* layout = Upgrade()) layout->Show(ChosenHero());
    });
  // The upgrade panel, drawn over this one, is offered the back key first; this taker reads the block as
  // the press found it.
  if (const auto ui = provider.GetService<Engine::Ui::UiSystem>())
    back_ = ui->Events().TakeBack(
        [this]() -> Engine::Ui::Element* { return IsShown() && !isBackPressBlocked_ ? &Owner() : nullptr; },
        [this] {
          // Returning false reports the press as not taken. The back key obeys the close button:
          // if that is missing or not interactable, the key does not close the panel either.
          if (isBackPressBlocked_ || !IsShown() || !CloseInteractable()) return false;
          Hide();
          return true;
        });
}

// Does nothing if the panel is already open, so the scroll block and the sound are not repeated,
// or if there is no manager to list the heroes.
void CharacterSelectLayoutController::Show() {
  if (IsShown() || !heroesManager_) return;
  Owner().SetActive(true);
  if (eventManager_) eventManager_->PushEvent(Meta_BlockPageScrollEvent{true});
  // Each opening starts unblocked, so a block left from an earlier visit cannot keep the back key
  // from working.
  isBackPressBlocked_ = false;
  // Starts from the current hero, not from the one browsed last time.
  if (HeroesSelectorController* selector = Selector())
    selector->Set(heroesManager_->GetHeroesId(), heroesManager_->CurrentHero());
  // Screen changes matter only while the panel is open, so this subscription lasts from Show to
  // Hide.
  if (eventManager_ &&
      !eventManager_->IsSubscribed<&CharacterSelectLayoutController::OnMetaScreenChanged>(this))
    eventManager_->SubscribeTo<&CharacterSelectLayoutController::OnMetaScreenChanged>(this);
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::WindowShow);
  if (eventManager_) eventManager_->PushEvent(Battle::Player::Events::SetPetVisibilityEvent{false});
}

// The guard lets refusals and screen changes call this freely: on a closed panel no second unblock
// or pet event is sent.
void CharacterSelectLayoutController::Hide() {
  if (!IsShown()) return;
  // Its skins panel would otherwise show again, stale, with the next opening.
  if (HeroesSkinsLayoutController* skins = Skins(); skins && skins->IsShown()) skins->Hide();
  Owner().SetActive(false);
  if (eventManager_) {
    // Hide may be running inside this very handler, when a screen change closes the panel.
    eventManager_->UnSubscribeFrom<&CharacterSelectLayoutController::OnMetaScreenChanged>(this);
    eventManager_->PushEvent(Meta_UnblockPageScrollEvent{});
  }
  // Comes after the skins panel is closed, because that closing can announce the browsed hero
  // through OnSkinLayoutClosed. If hero B was browsed while A is current, the last announcement
  // must name A.
  if (heroesManager_) PushHeroChanged(heroesManager_->CurrentHero());
  if (eventManager_) eventManager_->PushEvent(Battle::Player::Events::SetPetVisibilityEvent{true});
}

// Only announces a hero to show; it does not ask the manager to select him, which is left to the
// select button.
void CharacterSelectLayoutController::PushHeroChanged(const std::string& heroId) const {
  if (eventManager_) eventManager_->PushEvent(HeroesEvents::HeroChangedEvent{heroId});
}

// The buttons can be set twice here, by the event and by DisplayHeroInfo. Set merely redraws for
// the same id, so the repeat changes nothing.
void CharacterSelectLayoutController::OnHeroSelected(const std::string& heroId) {
  PushHeroChanged(heroId);
  DisplayHeroInfo(heroId);
}

void CharacterSelectLayoutController::OnSkinsButtonClicked() {
  HeroesSkinsLayoutController* skins = Skins();
  if (skins == nullptr) return;
  skins->Show(ChosenHero());
  // Connected at each opening and cut again in OnSkinLayoutClosed, so one closing is handled once.
  skinsClosed_ = skins->OnClosed.Connect([this] { OnSkinLayoutClosed(); });
}

// The worn skin may have changed, so the hero is announced again, his details are refilled and the
// cards are refreshed, as their portraits are looked up by the selected skin.
void CharacterSelectLayoutController::OnSkinLayoutClosed() {
  PushHeroChanged(ChosenHero());
  DisplayHeroInfo(ChosenHero());
  if (HeroesSelectorController* selector = Selector()) selector->Refresh();
  // Kept as the last step, since it cuts the connection that is running this method.
  skinsClosed_.Disconnect();
}

// Redraws the chosen hero, not the one in the event. The cards are refreshed as well, because
// their level texts and upgrade badges come from the manager.
void CharacterSelectLayoutController::OnHeroUpgraded(const HeroesEvents::HeroUpgradedEvent&) {
  if (ChosenHero().empty()) return;
  DisplayHeroInfo(ChosenHero());
  if (HeroesSelectorController* selector = Selector()) selector->Refresh();
}

// Shows the hero named by the event, whichever card is selected, so the buttons change from buy to
// select for him.
void CharacterSelectLayoutController::OnHeroBought(const HeroesEvents::HeroBoughtEvent& event) {
  DisplayHeroInfo(event.HeroId);
  if (HeroesSelectorController* selector = Selector()) selector->Refresh();
}

// Handles the explanation alone; the buttons controller hides the loader from its own subscription
// to the same event.
void CharacterSelectLayoutController::OnHeroBuyingRefused(const HeroesEvents::HeroBuyingRefusedEvent& event) {
  // Without price data there is no reason to show, so the refusal passes silently.
  if (event.PriceData == nullptr) return;
  auto* toast = WidgetAt<HeroBuyingErrorController>(Owner(), buyingErrorController_);
  switch (event.PriceData->PriceKind) {
    case HeroPriceKind::ChapterProgress:
      if (toast) toast->ShowChapterError(*event.PriceData);
      return;
    case HeroPriceKind::LevelProgress:
      if (toast) toast->ShowLevelError(*event.PriceData);
      return;
    // The panel closes before the shop is requested, so the page scroll is unblocked and the
    // screen handler dropped by the time the screen changes.
    case HeroPriceKind::Soft:
      Hide();
      if (eventManager_)
        eventManager_->PushEvent(Meta_ScreenRequestedEvent{&ShopMetaScreenData::SoftCurrency()});
      return;
    case HeroPriceKind::Hard:
      Hide();
      if (eventManager_)
        eventManager_->PushEvent(Meta_ScreenRequestedEvent{&ShopMetaScreenData::HardCurrency()});
      return;
    // Other kinds, such as RealCurrency and Free, get no explanation from this panel.
    default:
      return;
  }
}

void CharacterSelectLayoutController::OnMetaScreenChanged(const Meta_ScreenDisplayed& event) {
  if (event.Screen == ScreenType::Inventory) return;
  // Hide closes the skins panel but not the upgrade panel, so that one has to be closed here.
  if (HeroUpgradeLayoutController* upgrade = Upgrade()) upgrade->Hide();
  Hide();
}

// The common path for showing a hero after a selection, purchase, upgrade or skin change. An empty
// id stops here, so the manager is not asked about a hero who was never chosen.
void CharacterSelectLayoutController::DisplayHeroInfo(const std::string& heroId) {
  if (!heroesManager_ || heroId.empty()) return;
  if (HeroInfoController* info = Info())
    info->Set(heroesManager_->GetHeroData(heroId), heroesManager_->GetHeroState(heroId));
  if (auto* buttons = WidgetAt<HeroSelectionButtonsController>(Owner(), buttonsController_))
    buttons->Set(heroId);
  SetSkinsButton(heroId);
}

void CharacterSelectLayoutController::SetSkinsButton(const std::string& heroId) const {
  SkinsLayoutButton* button = SkinsButton();
  if (button == nullptr || !skinsManager_) return;
  const int32_t count = skinsManager_->GetHeroSkinsCount(heroId);
  // A lone skin leaves nothing to choose: a count of 1 gives false for both flags without asking
  // about new skins. A count of 3 gives true, and the second flag follows the skins manager.
  button->Set(count > 1, count > 1 && skinsManager_->AreNewSkinsAvailableForHero(heroId));
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect
