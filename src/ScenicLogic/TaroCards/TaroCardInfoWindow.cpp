/*
 * Fills the pop-up from a card and its view settings, connects its buttons and plays its show and
 * hide animations. Parts are looked up by path under the window's own element, and an empty path
 * leaves that part out. SetupView places a copy of the card and remembers it in currentCard_,
 * which CurrentCard reads and ProcessHideAsync clears. OnCreated needs the tween service from
 * InjectServices to build the animation that both coroutines then share.
 */
#include "ScenicLogic/TaroCards/TaroCardInfoWindow.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/TaroCards/TaroCardView.h"

namespace TW::RH::ScenicLogic::TaroCards {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

namespace {

// The label gets the current language's font with its text.
void SetInfoLabel(const Engine::Ui::Element& root, const std::string& path, const std::string& font,
                  const std::string& text) {
  if (path.empty()) return;
  if (auto* label = WidgetAt<Engine::Ui::Text>(root, path)) {
    // Without a localization manager the font name is empty, and the label keeps the font it
    // already has.
    if (!font.empty()) label->SetFont(font);
    label->SetValue(text);
  }
}

void ShowInfoPart(const Engine::Ui::Element& root, const std::string& path, bool on) {
  if (path.empty()) return;
  if (Engine::Ui::Element* element = ElementAt(root, path)) element->SetActive(on);
}

}  // namespace

TaroCardInfoWindow::~TaroCardInfoWindow() {
  // The animation works on this window's element and canvas group, so one still running is stopped
  // when the window goes.
  if (showHideAnimation_) showHideAnimation_->Stop();
}

// Missing animation keys keep their defaults. The scale is taken whole or not at all: an array of
// two numbers leaves the default, while three entries of which one is a string throw.
void TaroCardInfoWindow::Read(const nlohmann::json& fields) {
  PopUpWindow::Read(fields);
  if (const auto it = fields.find("animationSettings"); it != fields.end() && it->is_object()) {
    animationSettings_.duration = it->value("duration", animationSettings_.duration);
    animationSettings_.alpha = it->value("alpha", animationSettings_.alpha);
    if (const auto scale = it->find("scale"); scale != it->end() && scale->is_array() && scale->size() == 3)
      animationSettings_.scale = {(*scale)[0].get<float>(), (*scale)[1].get<float>(),
                                  (*scale)[2].get<float>()};
  }
}

// Expects a percentage, not a share: 15 gives "15%", but 0.15 gives "0.15%". The general form
// drops trailing zeros, so 15.000001 also prints as "15%" and 12.5 as "12.5%".
std::string TaroCardInfoWindow::PercentText(float percent) {
  // A float holds about seven significant digits: more would print the binary noise of 0.15 x 100.
  return fmt::format("{:.7g}%", percent);
}

void TaroCardInfoWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  PopUpWindow::InjectServices(provider);
  localization_ = provider.GetService<Localization::LocalizationManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void TaroCardInfoWindow::SetupView(
    const TaroCardView& card,
    const Meta::UI::Screens::TaroCardsScreen::Data::TaroCardInfoViewSettings& settings) {
  if (Engine::Ui::Element* container = ElementAt(Owner(), cardContainer_);
      container && !cardContainer_.empty()) {
    // A second set-up replaces the earlier copy instead of stacking another on it.
    if (currentCard_ != nullptr) currentCard_->Destroy();
    Engine::Ui::Element& copy = container->Adopt(card.Owner().Clone());
    copy.SetName("card");
    copy.SetActive(true);
    // The clone brings the placement it had in its old parent. Both anchors at (0.5, 0.5) with a
    // zero offset centre it in the container; with nothing left to stretch it, its size comes from
    // the original.
    copy.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    copy.SetAnchoredPosition({0.0f, 0.0f});
    copy.SetSize(card.Owner().Size());
    currentCard_ = &copy;
  }
  // The view is set up before the window is first shown, which is when a popup takes its services.
  Injection::ScenicInjector::Inject(*this);
  const std::string font = localization_ ? localization_->CurrentFontName() : std::string();
  SetInfoLabel(Owner(), cardNameText_, font, settings.Name);
  SetInfoLabel(Owner(), cardDescriptionText_, font, settings.Description);
  SetInfoLabel(Owner(), enhancementNameText_, font, settings.BuffName);
  SetInfoLabel(Owner(), startPercentsText_, font, PercentText(settings.BasePercent));
  SetInfoLabel(Owner(), finalPercentsText_, font, PercentText(settings.BuffedPercent));
  ShowInfoPart(Owner(), enhancementDefaultText_, settings.IsMaxed);
  ShowInfoPart(Owner(), enhancementCostText_, !settings.IsMaxed);
  ShowInfoPart(Owner(), afterBuffInfoGo_, !settings.IsMaxed);
  // At the highest level the price is hidden, so its argument is left unset.
  if (!settings.IsMaxed && !enhancementCostText_.empty())
    if (auto* cost = WidgetAt<Localization::UI::LocalizationText>(Owner(), enhancementCostText_))
      cost->SetLocalizationArgs(std::to_string(settings.Cost));
  ShowInfoPart(Owner(), equipButton_, !settings.IsEquipped);
  ShowInfoPart(Owner(), unequipButton_, settings.IsEquipped);
  // The button stays visible but inert when no upgrade is possible; a maxed card disables it even
  // if CanBeUpgraded is true.
  if (!enhanceButton_.empty())
    if (auto* enhance = WidgetAt<Engine::Ui::Button>(Owner(), enhanceButton_))
      enhance->SetInteractable(settings.CanBeUpgraded && !settings.IsMaxed);
}

// Overrides SetupView's choice between equip and unequip: true shows both. SetupView does not
// restore the enhance button's visibility, so after false it takes a call with true.
void TaroCardInfoWindow::ToggleButtons(bool on) {
  ShowInfoPart(Owner(), equipButton_, on);
  ShowInfoPart(Owner(), unequipButton_, on);
  ShowInfoPart(Owner(), enhanceButton_, on);
}

void TaroCardInfoWindow::SetEquipInteractable(bool on) {
  if (auto* equip = equipButton_.empty() ? nullptr : WidgetAt<Engine::Ui::Button>(Owner(), equipButton_))
    equip->SetInteractable(on);
}

// Null before a card has been placed and after the window has hidden.
TaroCardView* TaroCardInfoWindow::CurrentCard() const {
  return currentCard_ ? currentCard_->Get<TaroCardView>() : nullptr;
}

// The action may close the window itself, hence the check afterwards. It must not destroy the
// window, which is still read here.
void TaroCardInfoWindow::RunAndHide(const Action& action) {
  if (action) action();
  if (IsShownNow()) HideRequest();
}

void TaroCardInfoWindow::OnCreated() {
  // The handlers look up their action at the click, so actions may be set after this runs. Keeping
  // the subscriptions in clicks_ ties them to the window.
  const auto subscribe = [this](const std::string& path, void (TaroCardInfoWindow::*handler)()) {
    if (path.empty()) return;
    if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), path))
      clicks_.push_back(button->OnClick().Subscribe([this, handler] { (this->*handler)(); }));
  };
  subscribe(equipButton_, &TaroCardInfoWindow::EquipCard);
  subscribe(unequipButton_, &TaroCardInfoWindow::UnequipCard);
  subscribe(enhanceButton_, &TaroCardInfoWindow::EnhanceCard);
  if (!closeButton_.empty())
    if (auto* close = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
      clicks_.push_back(close->OnClick().Subscribe([this] {
        if (IsShownNow()) HideRequest();
      }));
  // Lacking the tweens, the scheduler or the group, the window shows and hides without animation.
  auto* group = Owner().Get<Engine::Ui::CanvasGroup>();
  if (tweens_ && Scheduler() != nullptr && group != nullptr)
    showHideAnimation_ = std::make_unique<Meta::ImmersionShowHideAnimation>(*tweens_, *Scheduler(), Owner(),
                                                                            *group, &animationSettings_);
}

Engine::Tasks::Task<> TaroCardInfoWindow::ProcessShowAsync() {
  Owner().SetActive(true);
  if (showHideAnimation_) co_await showHideAnimation_->PlayShowAnimationAsync();
}

Engine::Tasks::Task<> TaroCardInfoWindow::ProcessHideAsync() {
  if (showHideAnimation_) co_await showHideAnimation_->PlayHideAnimationAsync();
  // The copy must outlast the hide animation. The pointer is cleared before the window's own
  // element is destroyed, which comes last because this widget belongs to it.
  if (currentCard_ != nullptr) currentCard_->Destroy();
  currentCard_ = nullptr;
  Owner().Destroy();
}

}  // namespace TW::RH::ScenicLogic::TaroCards
