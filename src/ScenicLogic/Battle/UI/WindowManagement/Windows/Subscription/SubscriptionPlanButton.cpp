/*
 * Shows one plan's price and plays the pick and unpick animations of its button. Injection on
 * attach supplies the tween service, Initialization binds a plan and the click, and both
 * animations go through PlayAnimation, which replaces whatever is still running.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SubscriptionPlanButton.h"

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription {

using Json::ValueOr;

// The tweens act on this element and its highlight group, so they must not run on after the button
// is gone.
SubscriptionPlanButton::~SubscriptionPlanButton() {
  StopAnimation();
}

void SubscriptionPlanButton::Initialization(const CoreLogic::Subscription::SubscriptionData& subscriptionData,
                                            const std::string& cost, const std::string& font) {
  // Only the address is kept, so the plan must outlive the button's use of it.
  subscriptionData_ = &subscriptionData;
  Offers::SetLabel(Common::UI::WidgetAt<Engine::Ui::Text>(Owner(), price_), cost, font);
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] {
      // OnSelect is read at click time, which lets the owner set it after Initialization and clear
      // it later.
      if (OnSelect) OnSelect(*this);
    });
}

// False changes the sprite only and leaves the size alone; shrinking is a separate call, so
// buttons that were not picked do not animate.
void SubscriptionPlanButton::SetSelected(bool buttonEnabled) {
  if (auto* image = Owner().Get<Engine::Ui::Image>())
    image->SetSprite(buttonEnabled ? activeSprite_ : disabledSprite_);
  if (buttonEnabled) PlaySelectedAnimation();
}

void SubscriptionPlanButton::PlayDeselectAnimation() {
  PlayAnimation(0.0f, DeselectedSize);
}

void SubscriptionPlanButton::PlaySelectedAnimation() {
  PlayAnimation(1.0f, SelectedSize);
}

void SubscriptionPlanButton::StopAnimation() {
  if (scaleTween_.IsActive()) scaleTween_.Kill();
  if (fadeTween_.IsActive()) fadeTween_.Kill();
}

void SubscriptionPlanButton::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

// Requests injection, which reaches InjectServices and fills tweens_ before the first animation
// needs it.
void SubscriptionPlanButton::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

void SubscriptionPlanButton::PlayAnimation(float alpha, float sizeMultiplier) {
  // A quick change of choice would otherwise leave two tweens pulling the same scale and alpha in
  // opposite directions.
  StopAnimation();
  const auto& tweens = tweens_;
  auto* group = Common::UI::WidgetAt<Engine::Ui::CanvasGroup>(Owner(), selectionGroup_);
  if (!tweens) {
    // Without a tween service the end state is set at once.
    if (group != nullptr) group->SetAlpha(alpha);
    Owner().SetLocalScale(Vector3(sizeMultiplier));
    return;
  }
  // The window pauses the game: the animation runs on real time.
  if (group != nullptr)
    fadeTween_ =
        Engine::Ui::Fade(*tweens, *group, alpha, AnimationDuration).SetUpdate(Engine::Tween::TimeKind::Real);
  // The value is the target local scale itself, not a factor on the current one: picking goes to
  // 0.8704 and unpicking to 0.7704, so repeated picks do not add up. The tween starts from
  // wherever a killed one stopped.
  scaleTween_ = Engine::Ui::Scale(*tweens, Owner(), Vector3(sizeMultiplier), AnimationDuration)
                    .SetUpdate(Engine::Tween::TimeKind::Real);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription
