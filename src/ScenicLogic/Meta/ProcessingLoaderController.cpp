/*
 * Turns two bus events into a looping text pulse and a fade of the whole overlay. The pulse is one
 * sequence, built on the first show that finds the text and replayed afterwards, while the fade is
 * a new tween for each request and replaces the one before. Both handlers and the tween callback
 * hold a bare `this`, so the destructor unsubscribes and kills the tweens.
 */
#include "ScenicLogic/Meta/ProcessingLoaderController.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta {

using Engine::Tasks::TimeKind;
using Engine::Tween::Ease;

ProcessingLoaderController::~ProcessingLoaderController() {
  if (subscribed_) {
    bus_->UnSubscribeFrom<&ProcessingLoaderController::OnShow>(this);
    bus_->UnSubscribeFrom<&ProcessingLoaderController::OnHide>(this);
  }
  fadeTween_.Kill(false);
  textTween_.Kill(false);
}

void ProcessingLoaderController::Use(std::shared_ptr<CoreLogic::Events::EventManager> bus,
                                     std::shared_ptr<Localization::LocalizationManager> localization,
                                     std::shared_ptr<Engine::Tween::TweenManager> tweens) {
  bus_ = std::move(bus);
  localization_ = std::move(localization);
  tweens_ = std::move(tweens);
}

// Fills only the empty slots, so services handed over through Use stay in place.
void ProcessingLoaderController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  if (!bus_) bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  if (!localization_) localization_ = provider.GetService<Localization::LocalizationManager>();
  if (!tweens_) tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void ProcessingLoaderController::OnAttached() {
  if (!bus_ || !tweens_) Injection::ScenicInjector::Inject(*this);
  if (auto* group = Owner().Get<Engine::Ui::CanvasGroup>()) group->SetAlpha(0.0f);
  // The element goes inactive before the subscription is made; the bus calls the handlers
  // directly, so a show still arrives and can activate it.
  Owner().SetActive(false);
  if (bus_ && !subscribed_) {
    bus_->SubscribeTo<&ProcessingLoaderController::OnShow>(this);
    bus_->SubscribeTo<&ProcessingLoaderController::OnHide>(this);
    subscribed_ = true;
  }
}

void ProcessingLoaderController::BuildPulse() {
  // A sequence still active is kept, so repeated shows don't stack pulses on the same text.
  if (textTween_.IsActive() || !tweens_) return;
  Engine::Ui::Element* element = Owner().Find(text_);
  auto* text = element != nullptr ? element->Get<Engine::Ui::Text>() : nullptr;
  if (text == nullptr) return;
  textTween_ = tweens_->CreateSequence();
  textTween_.AppendInterval(1.0)
      .Append(Engine::Ui::Fade(*tweens_, *text, 0.0f, kFadeSeconds).SetEase(Ease::InOutQuad))
      .AppendInterval(0.5)
      .Append(Engine::Ui::Fade(*tweens_, *text, 1.0f, kFadeSeconds).SetEase(Ease::InOutQuad));
  // One loop lasts 1.0 + 0.6 + 0.5 + 0.6 = 2.7 s. With auto-kill off the sequence stays available
  // for the Restart of the next show.
  textTween_.SetLoops(-1).SetAutoKill(false).SetUpdate(TimeKind::Real);
}

void ProcessingLoaderController::OnShow(const ShowProcessingLoaderEvent& request) {
  if (Engine::Ui::Element* element = Owner().Find(text_))
    if (auto* text = element->Get<Engine::Ui::Text>()) {
      if (localization_) {
        localization_->Translate(*text, request.TextKey);
      } else {
        text->SetValue(request.TextKey);
      }
    }
  BuildPulse();
  textTween_.Restart();
  Owner().SetActive(true);
  // A hide may still be fading out; left running, its completion would deactivate the overlay that
  // this show has just activated.
  fadeTween_.Kill(false);
  auto* group = Owner().Get<Engine::Ui::CanvasGroup>();
  if (group == nullptr || !tweens_) return;
  fadeTween_ = Engine::Ui::Fade(*tweens_, *group, 1.0f, kFadeSeconds);
  fadeTween_.SetEase(Ease::OutQuad).SetUpdate(TimeKind::Real);
}

void ProcessingLoaderController::OnHide(const HideProcessingLoaderEvent& /*request*/) {
  fadeTween_.Kill(false);
  auto* group = Owner().Get<Engine::Ui::CanvasGroup>();
  // With nothing to fade there is no completion to wait for, so the element goes inactive at once.
  if (group == nullptr || !tweens_) {
    Owner().SetActive(false);
    return;
  }
  fadeTween_ = Engine::Ui::Fade(*tweens_, *group, 0.0f, kFadeSeconds);
  fadeTween_.SetEase(Ease::OutQuad).SetUpdate(TimeKind::Real).OnComplete([this] {
    // Deactivating waits for the end of the fade, as the overlay has to stay active to be seen
    // fading.
    Owner().SetActive(false);
    textTween_.Rewind();
  });
}

}  // namespace TW::RH::ScenicLogic::Meta
