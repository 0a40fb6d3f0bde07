/*
 * Builds a popup with one button per allowed language and animates its show and hide.
 * InjectServices fetches the manager, the names config and the tweens that OnCreated then uses, so
 * injection has to come first. The element's active state brackets the animation: on before the
 * show plays, off after the hide has played. The close button and the back key both end in the
 * base's HideRequest.
 */
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectWindow.h"

#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageNamesConfig.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectButton.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow {

using Localization::DeviceLanguage;
using ScenicLogic::Common::UI::ElementAt;

LanguageSelectWindow::~LanguageSelectWindow() {
  // The animation was given the address of animationSettings_, so it is stopped while that member
  // still exists.
  if (showHideAnimation_) showHideAnimation_->Stop();
}

void LanguageSelectWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  // The base stores the scheduler that OnCreated hands to the animation.
  PopUpWindow::InjectServices(provider);
  localization_ = provider.GetService<Localization::LocalizationManager>();
  // Without resources namesConfig_ stays null, and the buttons then leave their text labels
  // untouched.
  if (const auto resources = provider.GetService<Engine::Resources>())
    namesConfig_ =
        LanguageNamesConfig::Load(*resources, languageNamesConfig_, provider.GetService<Engine::Log>().get());
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void LanguageSelectWindow::OnCreated() {
  const auto& tweens = tweens_;
  auto* group = Owner().Get<Engine::Ui::CanvasGroup>();
  Engine::Ui::Element* target = ElementAt(Owner(), animationTarget_);
  // If one of these is missing, showHideAnimation_ stays null and show and hide merely switch the
  // element.
  if (tweens && Scheduler() != nullptr && group != nullptr && target != nullptr)
    showHideAnimation_ = std::make_unique<ImmersionShowHideAnimation>(*tweens, *Scheduler(), *target, *group,
                                                                      &animationSettings_);
  if (auto* close = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    closeClick_ = close->OnClick().Subscribe([this] { OnCloseButtonPressed(); });
  // An empty path counts as "not configured": it is not resolved, and no buttons are built.
  const Engine::Ui::Element* source = buttonTemplate_.empty() ? nullptr : ElementAt(Owner(), buttonTemplate_);
  Engine::Ui::Element* container =
      buttonsContainer_.empty() ? nullptr : ElementAt(Owner(), buttonsContainer_);
  if (source != nullptr && container != nullptr && localization_) {
    for (const DeviceLanguage language : localization_->AllowedLanguages()) {
      auto copy = source->Clone();
      copy->SetName(std::string(TW::RH::Common::EnumToString(language)));
      // Switched on explicitly, so the template itself may stay inactive in the layout.
      copy->SetActive(true);
      Engine::Ui::Element& button = container->Adopt(std::move(copy));
      if (auto* select = button.Get<LanguageSelectButton>())
        select->Setup(localization_, namesConfig_, language);
    }
  }
  // On a first ShowRequest creation runs before the show, so ProcessShowAsync turns the element on
  // again after this.
  Owner().SetActive(false);
}

void LanguageSelectWindow::OnCloseButtonPressed() {
  // The flag is false until a show has finished and again once a hide starts, so a click in either
  // phase does not start another hide.
  if (IsShownNow()) HideRequest();
}

Engine::Tasks::Task<> LanguageSelectWindow::ProcessShowAsync() {
  Owner().SetActive(true);
  if (showHideAnimation_) co_await showHideAnimation_->PlayShowAnimationAsync();
}

Engine::Tasks::Task<> LanguageSelectWindow::ProcessHideAsync() {
  if (showHideAnimation_) co_await showHideAnimation_->PlayHideAnimationAsync();
  Owner().SetActive(false);
}

void LanguageSelectWindow::OnClickBackButton() {
  if (IsShownNow()) HideRequest();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow
