/*
 * Runs the energy purchase box under the hub's counter. The constructor wires the buttons by path
 * and closes the box; SetOpen shows it and draws it through Refresh, and both purchases end in a
 * closed box or in a message and a redraw. Element access goes through At, which checks the
 * panel's life token, so calls after the panel is gone find nothing. `watching_` ties the advert
 * purchase to the state of its button.
 */
#include "ScenicLogic/Meta/Hub/EnergyOffer.h"

#include <fmt/format.h>

#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/Energy/EnergyManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/DisabledPress.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Meta::Hub {

EnergyOffer::EnergyOffer(Engine::Ui::Element& panel, std::shared_ptr<CoreLogic::Energy::EnergyManager> energy,
                         std::shared_ptr<CoreLogic::Events::EventManager> bus,
                         std::shared_ptr<Localization::LocalizationManager> localization)
    : panel_(panel),
      panelLife_(panel.LifeToken()),
      energy_(std::move(energy)),
      bus_(std::move(bus)),
      localization_(std::move(localization)) {
  Subscribe("", [this] { SetOpen(!IsOpen()); });
  Subscribe("Offer/Backdrop", [this] { SetOpen(false); });
  Subscribe(
      "Offer/Panel/Hard", [this] { BuyForHard(); },
      [] { return Common::UI::NotEnoughKey(CoreLogic::Currency::CurrencyType::Hard); });
  // While an advert is awaited the reason is left empty, because the button is then greyed by the
  // wait and not by the day's views.
  Subscribe(
      "Offer/Panel/Ads", [this] { BuyForAds(); },
      [this] { return watching_ ? std::string() : std::string(kNoViewsKey); });
  SetOpen(false);
}

Engine::Ui::Element* EnergyOffer::At(std::string_view path) const {
  // `panel_` is a plain reference, so the token must be checked before it is touched.
  return panelLife_.expired() ? nullptr : Common::UI::ElementAt(panel_, path);
}

void EnergyOffer::Subscribe(std::string_view path, std::function<void()> onClick,
                            std::function<std::string()> whyNot) {
  Engine::Ui::Element* element = At(path);
  auto* button = element != nullptr ? element->Get<Engine::Ui::Button>() : nullptr;
  // A path without a button is skipped, so a template may leave parts out.
  if (button == nullptr) return;
  clicks_.push_back(button->OnClick().Subscribe(std::move(onClick)));
  if (whyNot) clicks_.push_back(Common::UI::SayWhyWhenDisabled(*button, bus_, std::move(whyNot)));
}

bool EnergyOffer::IsOpen() const {
  const Engine::Ui::Element* offer = At("Offer");
  return offer != nullptr && offer->ActiveSelf();
}

void EnergyOffer::SetOpen(bool open) {
  Engine::Ui::Element* offer = At("Offer");
  if (offer == nullptr) return;
  offer->SetActive(open);
  // Comes after SetActive, because Refresh returns early while the box is closed.
  if (open) Refresh();
}

std::string EnergyOffer::Translate(std::string_view key) const {
  return localization_ ? localization_->GetTranslation(key) : std::string(key);
}

void EnergyOffer::SetText(std::string_view path, const std::string& value) const {
  Engine::Ui::Element* element = At(path);
  auto* text = element != nullptr ? element->Get<Engine::Ui::Text>() : nullptr;
  // An equal value is skipped, which keeps the hub's repeated refreshes cheap; the font is
  // therefore set only together with a new value.
  if (text == nullptr || text->Value() == value) return;
  if (localization_) text->SetFont(localization_->CurrentFontName());
  text->SetValue(value);
}

void EnergyOffer::Say(std::string_view key) const {
  if (bus_) bus_->PushEvent(Meta_SystemMessageEvent{std::string(key)});
}

void EnergyOffer::Refresh() {
  if (!energy_ || !IsOpen()) return;
  SetText("Offer/Panel/Hard/Amount", fmt::format("+{}", energy_->EnergyGoldAmount()));
  SetText("Offer/Panel/Hard/Price", std::to_string(energy_->EnergyGoldCost()));
  SetText("Offer/Panel/Ads/Amount", fmt::format("+{}", energy_->EnergyAdAmount()));
  SetText("Offer/Panel/Ads/Label", "<sprite name=AD> " + Translate("Window_energy_get"));
  SetText("Offer/Panel/Views",
          fmt::format("{}: {}", Translate("Window_energy_remaining"), energy_->CountAdsViews()));
  if (Engine::Ui::Element* hard = At("Offer/Panel/Hard"))
    if (auto* button = hard->Get<Engine::Ui::Button>())
      button->SetInteractable(energy_->CanBuyEnergyForHard());
  if (Engine::Ui::Element* ads = At("Offer/Panel/Ads"))
    if (auto* button = ads->Get<Engine::Ui::Button>())
      button->SetInteractable(!watching_ && energy_->CanBuyEnergyForAds());
}

void EnergyOffer::BuyForHard() {
  if (!energy_) return;
  if (!energy_->TryToBuyEnergyForHard()) {
    // The wallet changed since the box was drawn.
    Say(Common::UI::NotEnoughKey(CoreLogic::Currency::CurrencyType::Hard));
    Refresh();
    return;
  }
  SetOpen(false);
}

void EnergyOffer::BuyForAds() {
  if (!energy_ || watching_) return;
  watching_ = true;
  // Redrawn after `watching_` is set, which greys the advert button until the answer comes.
  Refresh();
  (void)energy_->TryToBuyEnergyForAds([this, alive = std::weak_ptr<int>(alive_)](bool bought) {
    // Must stay first: when the offer is gone `this` is no longer valid, and the weak pointer is
    // the callback's own copy.
    if (alive.expired()) return;
    // Reset before the branches, so the redraw below can enable the button again.
    watching_ = false;
    if (bought) {
      SetOpen(false);
    } else {
      // If views are still left, the advert is what failed; otherwise the day's views have run
      // out.
      Say(energy_->CanBuyEnergyForAds() ? kNoAdvertKey : kNoViewsKey);
      Refresh();
    }
  });
}

}  // namespace TW::RH::ScenicLogic::Meta::Hub
