// One plan button of the subscription window: the plan's store price, its sprite (active while picked,
// disabled otherwise) and a highlight that fades in as the button grows when picked, and out as it shrinks
// when another is. A button that was never picked keeps its authored scale and highlight.
//
// Template fields: "price" (path of the price label), "selectionGroup" (path of the highlight's canvas
// group), "activeSprite", "disabledSprite". The element carries the Button and the Image.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Subscription {
struct SubscriptionData;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription {

class SubscriptionPlanButton final : public Engine::Ui::WidgetOf<SubscriptionPlanButton>,
                                     public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "SubscriptionPlanButton";
  static constexpr float SelectedSize = 0.8704f;
  static constexpr float DeselectedSize = 0.7704f;
  static constexpr double AnimationDuration = 0.15;

  SubscriptionPlanButton() = default;
  // A copy keeps the authored fields; it holds no plan, handler or tween.
  SubscriptionPlanButton(const SubscriptionPlanButton&) = default;
  SubscriptionPlanButton& operator=(const SubscriptionPlanButton&) = delete;
  ~SubscriptionPlanButton() override;

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<SubscriptionPlanButton>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;

  // Keeps the plan, shows its price in `font` and starts answering clicks.
  void Initialization(const CoreLogic::Subscription::SubscriptionData& subscriptionData,
                      const std::string& cost, const std::string& font);
  // The active sprite (and the select animation) when true, the disabled sprite when false.
  void SetSelected(bool buttonEnabled);
  void PlayDeselectAnimation();
  // Kills both tweens where they are.
  void StopAnimation();

  [[nodiscard]] const CoreLogic::Subscription::SubscriptionData* SubscriptionData() const {
    return subscriptionData_;
  }

  // Called with the button on each click of an initialised button.
  std::function<void(SubscriptionPlanButton&)> OnSelect;

 private:
  void PlaySelectedAnimation();
  void PlayAnimation(float alpha, float sizeMultiplier);

  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::string price_ = "price";
  std::string selectionGroup_ = "selection";
  std::string activeSprite_;
  std::string disabledSprite_;

  Engine::Ui::Fresh<const CoreLogic::Subscription::SubscriptionData*> subscriptionData_ = nullptr;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
  Engine::Ui::Fresh<Engine::Tween::Tween> scaleTween_;
  Engine::Ui::Fresh<Engine::Tween::Tween> fadeTween_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription
