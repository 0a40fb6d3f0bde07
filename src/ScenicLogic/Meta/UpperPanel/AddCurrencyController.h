// Currency flying to the upper panel's counter: on a gain event of its currency the controller sends a
// group of icons from around the gain's point to the counter and holds the counter's count back until
// they arrive. Put it on the counter's element, with an inactive icon ("template") whose place is where
// the icons land:
//   {"type": "AddCurrencyController", "currencyType": "Soft", "template": "FlyIcon"}
// A soft controller follows Currency_AddSoftAnimationEvent, any other Currency_AddHardAnimationEvent.
// Icons are pooled per controller: a new copy is made only while every pooled one is in flight.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Common/Math/Vector.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine {
class Random;
}
namespace TW::RH::ScenicLogic::UI::Currency {
class CurrencyPanel;
}
namespace TW::RH::ScenicLogic::UI::Events {
struct Currency_AddSoftAnimationEvent;
struct Currency_AddHardAnimationEvent;
}  // namespace TW::RH::ScenicLogic::UI::Events

namespace TW::RH::ScenicLogic::Meta::UpperPanel {

// One flying currency icon, on the icon's element.
class AddCurrencyAnimation final : public Engine::Ui::WidgetOf<AddCurrencyAnimation> {
 public:
  static constexpr const char* kTypeName = "AddCurrencyAnimation";
  AddCurrencyAnimation() = default;
  // A copy flies on its own.
  AddCurrencyAnimation(const AddCurrencyAnimation&) = default;
  ~AddCurrencyAnimation() override;

  // Keys: ScenicLogic/Meta/UpperPanel/UpperPanelFields.cpp
  static const Json::Fields<AddCurrencyAnimation>& JsonFields();

  // Flies from a point drawn within `range` of `position` (root space) to the finish position.
  void Show(Vector3 position, float range, Engine::Tween::TweenManager& tweens, Engine::Random& random);
  // Hides the icon and ends its flight.
  void Complete();
  [[nodiscard]] bool IsAnimated() const { return isAnimated_; }
  // Where the icon lands: its place when first asked.
  [[nodiscard]] TW::RH::Common::Vector2 CachedFinishPosition();

  Vector3 startLocalScale{0.2f, 0.2f, 0.2f};
  float appearTime = 0.5f;

 private:
  Engine::Ui::Fresh<bool> isAnimated_ = false;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
  Engine::Ui::Fresh<TW::RH::Common::Vector2> finishPosition_{};
};

class AddCurrencyController final : public Engine::Ui::WidgetOf<AddCurrencyController>,
                                    public CoreLogic::Events::Receiver,
                                    public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "AddCurrencyController";
  AddCurrencyController() = default;
  // A copy has its own pool and subscription.
  AddCurrencyController(const AddCurrencyController&) = default;
  ~AddCurrencyController() override;

  // Keys: ScenicLogic/Meta/UpperPanel/UpperPanelFields.cpp
  static const Json::Fields<AddCurrencyController>& JsonFields();

  // Takes the services (the application root's when none is given) and subscribes, once.
  void Start(std::shared_ptr<CoreLogic::Events::EventManager> bus = nullptr,
             std::shared_ptr<Engine::Tween::TweenManager> tweens = nullptr,
             std::shared_ptr<Engine::Random> random = nullptr);
  // Takes the services Start was not given.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // The counter whose count waits for the icons; none: no counter waits.
  void SetCurrencyPanel(std::weak_ptr<ScenicLogic::UI::Currency::CurrencyPanel> panel) {
    currencyPanel_ = std::move(panel);
  }

  [[nodiscard]] bool IsSoftCurrency() const {
    return currencyType == CoreLogic::Currency::CurrencyType::Soft;
  }
  void OnAddSoft(const ScenicLogic::UI::Events::Currency_AddSoftAnimationEvent& event);
  void OnAddHard(const ScenicLogic::UI::Events::Currency_AddHardAnimationEvent& event);
  // A random number of icons (countMin inclusive to countMax exclusive) from around `position`.
  void OnAddCurrencyAnimation(Vector3 position);
  // `amount` icons from around `position`.
  void Show(Vector3 position, int32_t amount);
  // The first idle pooled icon, or a new copy of the template at its place.
  AddCurrencyAnimation* GetCurrencyAnimation();
  [[nodiscard]] const std::vector<AddCurrencyAnimation*>& Animations() const { return animations_; }

  float range = 50.0f;
  int32_t countMin = 10;
  int32_t countMax = 20;
  CoreLogic::Currency::CurrencyType currencyType = CoreLogic::Currency::CurrencyType::Soft;
  float delayToUpdate = 1.0f;

 private:
  std::string templatePath_ = "FlyIcon";
  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<bool> subscribed_ = false;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> bus_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Random>> random_;
  Engine::Ui::Fresh<std::weak_ptr<ScenicLogic::UI::Currency::CurrencyPanel>> currencyPanel_;
  Engine::Ui::Fresh<std::vector<AddCurrencyAnimation*>> animations_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UpperPanel
