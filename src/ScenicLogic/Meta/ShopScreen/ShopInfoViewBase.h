// The base of the shop's full-screen information pop-ups (the premium chests' drop chances, a special
// pack's contents) and of the crystal confirmation: a close button, the back key, the hub's page scroll
// blocked while shown, and an entrance in which the view's appearing elements fade and scale in, each at
// its own delay, on real time. The close button (and so the back key) works once the entrance is over.
//
// Elements: "closeButton" (a Button); every element below the view carrying an AppearingElement widget
// (with a CanvasGroup to fade) takes part in the entrance, in tree order.
#pragma once

#include <memory>
#include <vector>

#include "Common/Reactive/Disposable.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Ui {
class Element;
class UiSystem;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

// How one element comes in: from `startScale` and alpha 0, over `animDuration` seconds after `animDelay`.
class AppearingElement final : public Engine::Ui::WidgetOf<AppearingElement> {
 public:
  static constexpr const char* kTypeName = "AppearingElement";
  // Keys: ScenicLogic/Meta/ShopScreen/ShopScreenFields.cpp
  static const Json::Fields<AppearingElement>& JsonFields();

  float animDuration = 0.25f;
  float startScale = 0.8f;
  float animDelay = 0.0f;
};

class ShopInfoViewBase {
 public:
  explicit ShopInfoViewBase(Engine::Ui::Element& root);
  virtual ~ShopInfoViewBase();
  ShopInfoViewBase(const ShopInfoViewBase&) = delete;
  ShopInfoViewBase& operator=(const ShopInfoViewBase&) = delete;

  // Wires the close button and the back key of `ui` (may be none), then hides the view. `tweens` none:
  // the entrance ends at once.
  void Initialize(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                  std::shared_ptr<Engine::Tween::TweenManager> tweens, Engine::Ui::UiSystem* ui);

  void EnableWholeView();
  void DisableWholeView();
  virtual void Hide();
  void StartWindowAnimation();

  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] bool CanClose() const;
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 protected:
  virtual void GetPreparedForAnimation() {}

  Engine::Ui::Element* root_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;

 private:
  void SetCloseInteractable(bool on) const;

  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Tween::Sequence sequence_;
  // The y scales the appearing elements grow to, in tree order.
  std::vector<float> targets_;
  TW::RH::Common::Reactive::Disposable close_;
  TW::RH::Common::Reactive::Disposable back_;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
