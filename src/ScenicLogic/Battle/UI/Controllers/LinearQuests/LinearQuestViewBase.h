// The base of the linear quest tracker's two panels (the goal panel and the reward button): a show and
// a hide animation, each a tween sequence in scaled game time whose end is reported to the caller, and
// the idle wait the tracker keeps after a panel has come up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::LinearQuests::Data {
struct LinearQuestData;
}
namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests {

class LinearQuestViewBase : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  static constexpr double IdleDuration = 0.7;
  static constexpr Engine::Tween::Ease CommonEase = Engine::Tween::Ease::InOutSine;

  LinearQuestViewBase() = default;
  LinearQuestViewBase(const LinearQuestViewBase&) = default;
  ~LinearQuestViewBase() override;

  // A view that takes more calls this first.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;

  virtual void Setup(const CoreLogic::LinearQuests::Data::LinearQuestData&) {}
  // Switches the panel on and plays its show animation; `done` runs at its end.
  void Show(std::function<void()> done);
  // Plays the hide animation and switches the panel off at its end, then runs `done`.
  void Hide(std::function<void()> done);
  [[nodiscard]] bool IsActive() const;
  // Runs `done` after IdleDuration of game time.
  void Idle(std::function<void()> done);

 protected:
  // One eased step of a sequence: from `at` seconds, the element's scale (or z rotation) reaches `value`
  // in `seconds`.
  struct Step {
    std::string element;
    bool rotation = false;
    double at = 0.0;
    float value = 0.0f;
    double seconds = 0.0;
  };
  // The values set at the start of a sequence ("set" steps), then its eased steps.
  struct SequenceSteps {
    std::vector<std::pair<std::string, float>> scales;
    std::vector<std::pair<std::string, float>> rotations;
    std::vector<Step> steps;
  };
  [[nodiscard]] virtual SequenceSteps ShowSteps() const = 0;
  [[nodiscard]] virtual SequenceSteps HideSteps() const = 0;
  [[nodiscard]] Engine::Ui::Element* Part(const std::string& path) const;

 private:
  Engine::Tween::Sequence Play(const SequenceSteps& steps, std::function<void()> done);
  void KillSequences();

  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> show_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> hide_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> idle_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests
