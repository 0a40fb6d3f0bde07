/*
 * Builds the opening animation over an offer window's view and adds the demon's price text and
 * refusal to the shared ability selection. The animation is created once with the view, then
 * started at each showing by the class template in the header. The demon's price is only displayed
 * here; selecting or declining is passed to the battle rules.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/OfferingCharacterWindows.h"

#include "Common/MathUtils.h"
#include "CoreLogic/Characteristics/HealthCharacteristic.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

namespace {
// A null root, a path that finds nothing and an element without the widget all end in null, so
// callers need a single check.
template <class W>
W* WidgetAt(const Engine::Ui::Element* root, std::string_view path) {
  Engine::Ui::Element* element = root != nullptr ? root->Find(path) : nullptr;
  return element != nullptr ? element->Get<W>() : nullptr;
}

}  // namespace

void PlayOfferingSound(Audio::UISounds sound) {
  if (Audio::AudioController* audio = Audio::AudioController::Instance()) audio->PlaySound(sound);
}

void OfferingWindowAnimation::Create(
    Engine::Ui::Element* view, Engine::Tween::TweenManager* tweens,
    std::shared_ptr<Engine::Timers::TimerService> timers,
    const OfferingCharacters::NpcWindowAnimationController::Settings& settings) {
  // Without a view or tweens no controller is made, and Start then does nothing, so the window
  // opens without the animation.
  if (view == nullptr || tweens == nullptr) return;
  Engine::Ui::Element* body = view->Find("Panel");
  controller_ = std::make_unique<OfferingCharacters::NpcWindowAnimationController>(
      *tweens, std::move(timers),
      OfferingCharacters::NpcWindowAnimationTargets{
          .label = view->Find("Panel/title"),
          .background = WidgetAt<Engine::Ui::Image>(view, "Backdrop"),
          .body = body,
          .group = body != nullptr ? body->Get<Engine::Ui::CanvasGroup>() : nullptr},
      settings);
}

// ---- DemonWindow ----

int32_t DemonWindow::Price(float maxHealth) {
  // For a maximum health of 512 the product is 102.4 and the price 102; the clamp keeps huge
  // values within int32 range.
  return TW::RH::Common::ClampToInt32(PriceFactor * maxHealth);
}

void DemonWindow::OnCreated() {
  // The base builds the selection view and the animation before the demon's own parts are wired.
  OfferingCharacterWindow::OnCreated();
  if (auto* decline = WidgetAt<Engine::Ui::Button>(View(), declineButton_))
    decline_ = decline->OnClick().Subscribe([this] { DeclineDeal(); });
  // Once per window object: a kept-alive window keeps the price of its creation.
  auto* deal = WidgetAt<Engine::Ui::Text>(View(), dealText_);
  if (deal == nullptr) return;
  const auto& hero = parts_.battleManager ? parts_.battleManager->Player() : nullptr;
  // With no hero the maximum health counts as 0, so the text shows a price of 0.
  const float maxHealth = hero ? hero->HealthCharacteristic()->MaxHealth() : 0.0f;
  if (parts_.localization) {
    deal->SetFont(parts_.localization->CurrentFontName());
    deal->SetValue(parts_.localization->GetTranslation(_localization_key_exchange, Price(maxHealth)));
  } else {
    // Without localization the raw key is displayed and no price appears.
    deal->SetValue(std::string(_localization_key_exchange));
  }
}

void DemonWindow::DeclineDeal() {
  if (!IsShown()) return;
  // The rules hear of the refusal before the window is asked to hide; no ability is selected, so
  // neither the banner nor the acceptance sound follows.
  if (parts_.battleManager)
    parts_.battleManager->DeclineAbility(CoreLogic::BattleLogic::AbilityHolder::Demon);
  HideRequest();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
