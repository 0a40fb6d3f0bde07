// Makes the reward popup on the first RewardPopupEvent after an idle time, queues every bundle in it, and
// destroys it once each queued bundle has been shown and closed. The next event then makes a new popup.
//
// A scene component on an object that outlasts scene loads. Fields: "template" (the popup's window
// template, whose root carries a RewardPopup) and "_container" (the interface path of its parent; empty:
// the popup is a root of its own, in the layer its template names).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Rewards {
struct RewardPopupEvent;
}
namespace TW::RH::Engine {
class Resources;
}
namespace TW::RH::Engine::Ui {
class Element;
class UiSystem;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Meta::UI {

class RewardPopup;

class RewardPopupFactory final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Meta.UI.RewardPopupFactory";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<RewardPopupFactory>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  void OnRewardPopupEvent(const CoreLogic::Rewards::RewardPopupEvent& event);
  void DestroyPopup();
  // The live popup; none between bundles' batches.
  [[nodiscard]] RewardPopup* Popup() const;

 private:
  void OnAwake() override;
  [[nodiscard]] Engine::Ui::Element* PopupElement() const;

  std::string template_ = "RewardPopup";
  std::string container_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Resources> resources_;
  Engine::Ui::Element* popup_ = nullptr;
  std::weak_ptr<const void> popupLife_;
  Engine::Ui::Subscription processed_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI
