// One card of a single-choice list, and the behaviour every such card shares: a tap hides its not-yet-
// seen badge and reports its id; Select shows the selection frame and grows the card, Unselect shrinks
// it back, both over scaleDuration seconds of real time (the windows that hold these lists pause the
// game). Select reports the id as a tap does, so that the list's click handling runs for it.
//
// Template fields: "newNotification", "selection" (element paths), "selectedScale", "unselectedScale"
// ([x, y, z]), "scaleDuration" (seconds). The element carries a Button.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::ScenicLogic::Meta::UI::Common::Selector {

class ISelectionView {
 public:
  virtual ~ISelectionView() = default;
  [[nodiscard]] virtual const std::string& Id() const = 0;
  virtual void Select() = 0;
  virtual void Unselect() = 0;

  // A tap on the card, or its selection, with the card's item id.
  Engine::Ui::Fresh<Signal<const std::string&>> OnClick;
};

class SelectionCard : public Engine::Ui::Widget,
                      public ISelectionView,
                      public Injection::IInjectableComponent {
 public:
  SelectionCard() = default;
  // A copy keeps the template's settings only.
  SelectionCard(const SelectionCard&) = default;
  SelectionCard& operator=(const SelectionCard&) = delete;
  ~SelectionCard() override;

  void Read(const nlohmann::json& fields) override;
  void OnAttached() override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] const std::string& Id() const override { return id_; }
  void Select() override;
  void Unselect() override;

 protected:
  void SetId(const std::string& id) { id_ = id; }
  void SetNewNotification(bool shown) const;

 private:
  void OnButtonClicked();
  void ScaleTo(Engine::Tween::Tween& tween, Vector3 scale);

  std::string newNotification_ = "newNotification";
  std::string selection_ = "selection";
  Vector3 selectedScale_{1.1f, 1.1f, 1.1f};
  Vector3 unselectedScale_{1.0f, 1.0f, 1.0f};
  float scaleDuration_ = 0.2f;
  Engine::Ui::Fresh<std::string> id_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Tween> selectTween_;
  Engine::Ui::Fresh<Engine::Tween::Tween> deselectTween_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Common::Selector
