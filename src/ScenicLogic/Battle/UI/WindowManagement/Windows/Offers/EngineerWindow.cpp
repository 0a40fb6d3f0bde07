/*
 * Offers a single ability that is taken either directly from its card or by watching a rewarded
 * ad, or else declined. PrepareForShowing draws the ability and stores its id in the card; Setup
 * then reads that id back for the description, so the drawing has to come first. Card clicks and
 * finished ads meet in AbilitySelected, refusals and failed ads in DeclineAbility. Both share one
 * interactable flag, so a showing reports at most one outcome to the battle rules.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/EngineerWindow.h"

#include <cmath>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/EngineerManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

using CoreLogic::BattleLogic::AbilityHolder;

void EngineerWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  engineerManager_ = provider.GetService<CoreLogic::BattleLogic::EngineerManager>();
  advertisementManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  abilities_ = provider.GetService<CoreLogic::BattleLogic::Abilities::AbilitiesManager>();
}

int32_t EngineerWindow::ShownValue(float value) {
  // Rounds up, so a fraction is never shown as less than it is: 12.1 becomes 13, while 12.0 stays
  // 12.
  return static_cast<int32_t>(std::ceil(value));
}

const std::string& EngineerWindow::OfferedAbility() const {
  // The method returns a reference, so the empty id needs static storage to outlive the call when
  // there is no card.
  static const std::string kNone;
  return offer_ ? offer_->AbilityId() : kNone;
}

void EngineerWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  // A view without the card leaves the offer null; the decline and ad buttons are still wired, and
  // the other methods check for the missing card.
  if (Engine::Ui::Element* card = view->Find(abliltySelection_)) {
    offer_ =
        std::make_unique<AbilitySelectionView>(*card, [this](const std::string& id) { AbilitySelected(id); });
  }
  if (auto* decline = WidgetAt<Engine::Ui::Button>(view, declineButton_))
    decline_ = decline->OnClick().Subscribe([this] { DeclineAbility(); });
  if (auto* ads = WidgetAt<Engine::Ui::Button>(view, adsButton_))
    ads_ = ads->OnClick().Subscribe([this] { AdShow(); });
}

void EngineerWindow::OnDestroy() {
  // The handlers and the card's callback capture `this`, so they are released before the base
  // class tears down.
  decline_ = {};
  ads_ = {};
  offer_.reset();
  BattleWindowOf::OnDestroy();
}

void EngineerWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  // The draw is made even when there is no card to display it.
  const auto offers =
      battleManager_ ? battleManager_->GenerateRandomAbilities(AbilityHolder::Engineer) : std::nullopt;
  if (!offer_) return;
  // Only the first drawn ability is used; no battle manager or an empty draw gives an empty id.
  const std::string id = offers && !offers->empty() ? offers->front() : std::string();
  // The name falls back step by step: the id itself, then the name from the ability data if there
  // is an entry, then the translation of whichever was found.
  std::string name = id;
  if (abilities_) {
    const auto found = abilities_->AbilityDataById().find(id);
    if (found != abilities_->AbilityDataById().end() && found->second != nullptr)
      name = found->second->Name();
  }
  if (localizationManager_) name = localizationManager_->GetTranslation(name);
  // An empty id blanks the name and icon too, so the card does not keep the ability of an earlier
  // showing.
  offer_->SetData(id, id.empty() ? std::string() : name, id.empty() ? std::string() : AbilityIconPath(id));
}

void EngineerWindow::ProcessShow() {
  // Taking or declining clears this flag, so each showing has to set it again or a reused window
  // would ignore its buttons.
  interactable_ = true;
  Setup();
}

void EngineerWindow::PlaySound() {
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::NpcStart);
}

void EngineerWindow::SetShown(const std::string& path, bool shown) const {
  if (Engine::Ui::Element* element = View() ? View()->Find(path) : nullptr) element->SetActive(shown);
}

void EngineerWindow::Setup() {
  // Without an engineer manager the offer counts as one for ads. The free and ad controls are
  // switched as opposites, so exactly one set is meant to be visible.
  const bool forAds = !engineerManager_ || engineerManager_->IsForAds();
  SetShown(freeButton_, !forAds);
  SetShown(freeDescription_, !forAds);
  SetShown(adsButton_, forAds);
  SetShown(adsDescription_, forAds);
  const auto key = LocalizationKeysByAbilities.find(OfferedAbility());
  // An ability without a description key leaves the label's text untouched.
  if (key == LocalizationKeysByAbilities.end()) return;
  // The value goes into the translation as a whole number, and it is 0 when there is no manager to
  // ask.
  const int32_t value =
      ShownValue(engineerManager_ ? engineerManager_->GetAbilityValue(OfferedAbility()) : 0.0f);
  if (!localizationManager_) return;
  SetLabel(WidgetAt<Engine::Ui::Text>(View(), abilityDescription_),
           localizationManager_->GetTranslation(key->second, value), localizationManager_->CurrentFontName());
}

void EngineerWindow::AbilitySelected(const std::string& abilityId) {
  if (!interactable_ || !IsShown()) return;
  // Cleared before the rules are called, so a further click or an ad result arriving during the
  // call or before the window has hidden is ignored.
  interactable_ = false;
  if (battleManager_) battleManager_->SelectAbility(abilityId, AbilityHolder::Engineer);
  HideRequest();
}

void EngineerWindow::AdShow() {
  if (!IsShown() || !interactable_) return;
  // The ad may end after the window was hidden or destroyed, so the result is looked up through a
  // handle and dropped unless the window is still shown.
  auto done = [window = Engine::Handle<EngineerWindow>(this)](bool success) {
    EngineerWindow* self = window.Get();
    if (self == nullptr || !self->IsShown()) return;
    if (success && self->offer_) {
      // A watched ad takes the ability by the same route as a click on the card, including its
      // interactable check.
      if (!self->offer_->AbilityId().empty()) self->AbilitySelected(self->offer_->AbilityId());
    } else {
      self->DeclineAbility();
    }
  };
  if (!advertisementManager_) {
    // With no ad service the button acts like a failed ad: the offer is declined and the window
    // closes.
    done(false);
    return;
  }
  advertisementManager_->TryToShowRewarded("VideoRewarded", done,
                                           CoreLogic::Advertisement::AdvertisingPlacementType::Engineer,
                                           CoreLogic::Advertisement::TypeReward::Unknown, 1);
}

void EngineerWindow::DeclineAbility() {
  if (!IsShown() || !interactable_) return;
  // Uses the same flag as AbilitySelected, so a refusal cannot follow a choice already made in
  // this showing, nor a choice a refusal.
  interactable_ = false;
  if (battleManager_) battleManager_->DeclineAbility(AbilityHolder::Engineer);
  HideRequest();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
