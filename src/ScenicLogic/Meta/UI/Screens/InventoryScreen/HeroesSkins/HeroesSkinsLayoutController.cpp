/*
 * Keeps the card list, the texts and the action button of the panel in step with one chosen skin.
 * The selector alone holds that choice: button handlers read it through ChosenSkin when pressed
 * and take the hero from the skin's data. Buying has two halves: a press records the purchase in
 * heroBuying_ or skinBuying_, asks for the loader and calls a manager, and the outcome comes back
 * as an event, where the recorded value tells whether a loader is waiting. InjectServices must run
 * before Show, which does nothing without the heroes manager.
 */
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsLayoutController.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroLabels.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/CharacterSelect/CharacterSelectEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/Events/InventoryScreenEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsLayoutButtonsController.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsSelectorController.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins {

using CoreLogic::Heroes::HeroPriceKind;
using ScenicLogic::Common::UI::WidgetAt;
namespace HeroesEvents = CoreLogic::Heroes::Events;

// ---- HeroSkinInfoController --------------------------------------------------------------------------

void HeroSkinInfoController::Inject(std::shared_ptr<Localization::LocalizationManager> localization) {
  localizationManager_ = std::move(localization);
}

void HeroSkinInfoController::Set(const std::string& nameKey, const std::string& descriptionKey) const {
  const auto translate = [this](const std::string& key) {
    // Without a localisation manager the key itself is written, so Inject has to come before Set
    // for translated text.
    return localizationManager_ ? localizationManager_->GetTranslation(key) : key;
  };
  Meta::Inventory::CharacterSelect::WriteLabel(Owner(), nameLabel_, translate(nameKey),
                                               localizationManager_.get());
  Meta::Inventory::CharacterSelect::WriteLabel(Owner(), descriptionLabel_, translate(descriptionKey),
                                               localizationManager_.get());
}

// ---- HeroesSkinsLayoutController ---------------------------------------------------------------------

void HeroesSkinsLayoutController::OnAttached() {
  OnClosed.Emit();
  SetCanvas(false);
}

HeroesSkinsSelectorController* HeroesSkinsLayoutController::Selector() const {
  return WidgetAt<HeroesSkinsSelectorController>(Owner(), selectorController_);
}
HeroesSkinsLayoutButtonsController* HeroesSkinsLayoutController::Buttons() const {
  return WidgetAt<HeroesSkinsLayoutButtonsController>(Owner(), buttonsController_);
}
// Visibility is the state of the Canvas on the panel's own element; without one the panel counts
// as hidden and SetCanvas has no effect.
bool HeroesSkinsLayoutController::IsShown() const {
  const auto* canvas = Owner().Get<Engine::Ui::Canvas>();
  return canvas != nullptr && canvas->Enabled();
}
void HeroesSkinsLayoutController::SetCanvas(bool enabled) const {
  if (auto* canvas = Owner().Get<Engine::Ui::Canvas>()) canvas->SetEnabled(enabled);
}
const std::string& HeroesSkinsLayoutController::ChosenSkin() const {
  // Static because the method returns a reference: a local string would be gone before the caller
  // reads it.
  static const std::string kNone;
  const HeroesSkinsSelectorController* selector = Selector();
  return selector ? selector->SelectedItem() : kNone;
}

void HeroesSkinsLayoutController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  if (auto* info = WidgetAt<HeroSkinInfoController>(Owner(), infoController_))
    info->Inject(provider.GetService<Localization::LocalizationManager>());
  if (HeroesSkinsSelectorController* selector = Selector()) selector->InjectServices(provider);
  if (HeroesSkinsLayoutButtonsController* buttons = Buttons()) buttons->InjectServices(provider);
  skinsManager_ = provider.GetService<CoreLogic::Heroes::HeroesSkinsManager>();
  heroesManager_ = provider.GetService<CoreLogic::Heroes::HeroesManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  shopManager_ = provider.GetService<CoreLogic::Shop::ShopManager>();

  // Dropping the earlier connections first keeps a repeated call from running the handlers twice
  // for one press.
  subscriptions_.Clear();
  if (HeroesSkinsSelectorController* selector = Selector())
    subscriptions_.Add(
        selector->OnSelect.Connect([this](const std::string& skinId) { OnSkinClicked(skinId); }));
  if (HeroesSkinsLayoutButtonsController* buttons = Buttons()) {
    subscriptions_.Add(buttons->OnSelectButtonClick.Connect([this] { OnSelectButtonClicked(); }));
    subscriptions_.Add(buttons->OnBuyHeroButtonClick.Connect([this] { OnBuyHeroButtonClicked(); }));
    subscriptions_.Add(buttons->OnBuySkinButtonClick.Connect([this] { OnBuySkinButtonClicked(); }));
  }
  if (auto* close = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    close_ = close->OnClick().Subscribe([this] { Hide(); });
  // OnSkinChanged stands for all five handlers, which are subscribed together below. A handler
  // added elsewhere would not be covered by this check.
  if (!eventManager_ || eventManager_->IsSubscribed<&HeroesSkinsLayoutController::OnSkinChanged>(this))
    return;
  eventManager_->SubscribeTo<&HeroesSkinsLayoutController::OnSkinChanged>(this);
  eventManager_->SubscribeTo<&HeroesSkinsLayoutController::OnSkinBought>(this);
  eventManager_->SubscribeTo<&HeroesSkinsLayoutController::OnHeroBought>(this);
  eventManager_->SubscribeTo<&HeroesSkinsLayoutController::OnHeroBuyingRefused>(this);
  eventManager_->SubscribeTo<&HeroesSkinsLayoutController::OnPurchaseFailed>(this);
}

void HeroesSkinsLayoutController::Show(const std::string& heroId) {
  if (!heroesManager_) return;
  SetCanvas(true);
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::WindowShow);
  const auto* hero = heroesManager_->GetHeroState(heroId);
  // The panel opens on the skin the hero wears now; an unknown hero gives an empty id.
  const std::string skin = hero ? hero->SelectedSkin : std::string();
  SetupInfo(skin);
  SetupSkinsSelector(heroId, skin);
  SetupButtons(skin);
}

void HeroesSkinsLayoutController::Hide() {
  // OnClosed goes out before the canvas is switched off, so a listener must not rely on IsShown to
  // learn that the panel closed.
  OnClosed.Emit();
  SetCanvas(false);
}

void HeroesSkinsLayoutController::SetupInfo(const std::string& skinId) const {
  const auto* skin = skinsManager_ ? skinsManager_->GetSkinData(skinId) : nullptr;
  // An id without skin data leaves the previous name and description in place.
  if (skin == nullptr) return;
  if (auto* info = WidgetAt<HeroSkinInfoController>(Owner(), infoController_))
    info->Set(skin->NameKey, skin->DescriptionKey);
}

void HeroesSkinsLayoutController::SetupSkinsSelector(const std::string& heroId,
                                                     const std::string& skinId) const {
  HeroesSkinsSelectorController* selector = Selector();
  const auto* skins = skinsManager_ ? skinsManager_->GetSkinsByHeroId(heroId) : nullptr;
  if (selector != nullptr) selector->Set(skins ? *skins : std::vector<std::string>{}, skinId);
}

void HeroesSkinsLayoutController::SetupButtons(const std::string& skinId) const {
  if (HeroesSkinsLayoutButtonsController* buttons = Buttons()) buttons->Setup(skinId);
}

// A click changes only the texts, the button and the preview; the worn skin and the current hero
// wait for the action button. The event needs the hero id from the skin's data, so an unknown skin
// pushes none.
void HeroesSkinsLayoutController::OnSkinClicked(const std::string& skinId) {
  SetupInfo(skinId);
  SetupButtons(skinId);
  const auto* skin = skinsManager_ ? skinsManager_->GetSkinData(skinId) : nullptr;
  if (skin != nullptr && eventManager_)
    eventManager_->PushEvent(Events::HeroSkinSelectedEvent{skin->TargetHeroId, skinId});
}

void HeroesSkinsLayoutController::MakeCurrent(const std::string& heroId) {
  // Compared before SelectHero, because afterwards the ids would match and no reload would be
  // asked for. Callers must have checked heroesManager_.
  const bool changed = heroesManager_->CurrentHero() != heroId;
  heroesManager_->SelectHero(heroId);
  if (changed && eventManager_) eventManager_->PushEvent(CharacterSelect::HeroGlobalChangedEvent{});
}

void HeroesSkinsLayoutController::OnSelectButtonClicked() {
  const std::string skinId = ChosenSkin();
  const auto* skin = skinsManager_ ? skinsManager_->GetSkinData(skinId) : nullptr;
  if (skin == nullptr || !heroesManager_) return;
  // The skin is put on before the hero becomes current, so that a reload asked for by MakeCurrent
  // finds it worn. With hero A current and a skin of hero B chosen, B gets the skin, A differs
  // from B and HeroGlobalChangedEvent goes out; with a skin of A chosen, MakeCurrent pushes
  // nothing.
  heroesManager_->SelectSkin(skinId, skin->TargetHeroId);
  MakeCurrent(skin->TargetHeroId);
  SetupInfo(skinId);
  SetupButtons(skinId);
}

void HeroesSkinsLayoutController::OnBuyHeroButtonClicked() {
  const auto* skin = skinsManager_ ? skinsManager_->GetSkinData(ChosenSkin()) : nullptr;
  if (skin == nullptr || !heroesManager_ || !eventManager_) return;
  const std::string heroId = skin->TargetHeroId;
  const HeroPriceKind kind = heroesManager_->GetPriceData(heroId).PriceKind;
  // Only a price in real currency needs the store here, and a missing shop manager counts as an
  // inactive one. Other price kinds pass this check while the store is down.
  if (kind == HeroPriceKind::RealCurrency && !(shopManager_ && shopManager_->IsActive())) {
    eventManager_->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_connection"});
    return;
  }
  if (kind == HeroPriceKind::Unknown) return;
  // The id and the loader come before TryToBuyHero: should the answer arrive during that call,
  // OnHeroBought finds a matching id and its hide request follows the show request. In the reverse
  // order the loader could stay up.
  heroBuying_ = heroId;
  eventManager_->PushEvent(ShowProcessingLoaderEvent{"system_purchase_processing"});
  heroesManager_->TryToBuyHero(heroId);
}

void HeroesSkinsLayoutController::OnBuySkinButtonClicked() {
  if (!eventManager_ || !skinsManager_ || !heroesManager_) return;
  if (!(shopManager_ && shopManager_->IsActive())) {
    eventManager_->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_connection"});
    return;
  }
  const std::string skinId = ChosenSkin();
  const auto* skin = skinsManager_->GetSkinData(skinId);
  const auto* hero = skin ? heroesManager_->GetHeroState(skin->TargetHeroId) : nullptr;
  // The rules start a purchase only of a known skin of an owned hero; the loader waits only for one started.
  if (hero != nullptr && hero->IsBought) {
    // Set before BuySkin, since an outcome that arrives inside the call must find it true or the
    // loader is not hidden.
    skinBuying_ = true;
    eventManager_->PushEvent(ShowProcessingLoaderEvent{"system_purchase_processing"});
    skinsManager_->BuySkin(skinId);
  }
  SetupInfo(skinId);
  SetupButtons(skinId);
}

void HeroesSkinsLayoutController::OnSkinChanged(const HeroesEvents::SkinChangedEvent&) {
  // The button describes the chosen card, which may differ from the skin in the event. A hidden
  // panel can skip this because Show sets the button up again.
  if (IsShown()) SetupButtons(ChosenSkin());
}

void HeroesSkinsLayoutController::OnSkinBought(const HeroesEvents::SkinBoughtEvent& event) {
  // The flag decides only about the loader, on success and failure alike. A successful purchase is
  // applied below even if it was not started here or the panel has closed since.
  if (skinBuying_ && eventManager_) eventManager_->PushEvent(HideProcessingLoaderEvent{});
  skinBuying_ = false;
  if (!event.IsSuccess || !heroesManager_) return;
  // MakeCurrent is not used here because it would push the reload event before SelectSkin has run.
  const bool changed = heroesManager_->CurrentHero() != event.HeroId;
  heroesManager_->SelectHero(event.HeroId);
  heroesManager_->SelectSkin(event.SkinId, event.HeroId);
  // The battle reloads with the hero in his new skin.
  if (changed && eventManager_) eventManager_->PushEvent(CharacterSelect::HeroGlobalChangedEvent{});
  SetupInfo(event.SkinId);
  SetupButtons(event.SkinId);
}

void HeroesSkinsLayoutController::OnPurchaseFailed(const CoreLogic::Shop::Events::InAppPurchaseFailedEvent&) {
  // The flag alone decides: a failure that arrives while no skin purchase is waiting is ignored.
  if (!skinBuying_) return;
  skinBuying_ = false;
  if (eventManager_) eventManager_->PushEvent(HideProcessingLoaderEvent{});
}

void HeroesSkinsLayoutController::OnHeroBought(const HeroesEvents::HeroBoughtEvent& event) {
  // With a purchase of hero A waiting, the event for hero B is passed over and the one for A goes
  // on.
  if (event.HeroId != heroBuying_ || !heroesManager_) return;
  heroBuying_.clear();
  if (eventManager_) eventManager_->PushEvent(HideProcessingLoaderEvent{});
  // Only the hero bought from this panel, while it shows, becomes the hero used in battle.
  if (!IsShown()) return;
  const auto* hero = heroesManager_->GetHeroState(event.HeroId);
  const std::string skin = hero ? hero->SelectedSkin : std::string();
  MakeCurrent(event.HeroId);
  SetupInfo(skin);
  SetupButtons(skin);
}

void HeroesSkinsLayoutController::OnHeroBuyingRefused(const HeroesEvents::HeroBuyingRefusedEvent&) {
  // An empty id means no hero purchase from this panel is waiting, so there is no loader of its
  // own to hide.
  if (heroBuying_.empty()) return;
  heroBuying_.clear();
  if (eventManager_) eventManager_->PushEvent(HideProcessingLoaderEvent{});
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins
