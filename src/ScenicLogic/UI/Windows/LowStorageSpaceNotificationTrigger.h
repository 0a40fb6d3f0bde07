// Shows the low-storage notice the first time a save is skipped for lack of storage
// (NotEnoughDiskSpaceToSaveState): the notice is built from its template as an interface root and
// asked to show. Later shortages of the same scene show nothing more.
//
// A scene component. Fields: "window" (the notice's template, whose root carries the
// LowStorageSpaceNotificationWindow).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine {
class Resources;
}
namespace TW::RH::Engine::Ui {
class UiSystem;
}
namespace TW::RH::ScenicLogic::MemoryManagement::Events {
struct NotEnoughDiskSpaceToSaveState;
}

namespace TW::RH::ScenicLogic::UI::Windows {

class LowStorageSpaceNotificationTrigger final : public Engine::Component,
                                                 public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.UI.Windows.LowStorageSpaceNotificationTrigger";

  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<LowStorageSpaceNotificationTrigger>& JsonFields();

  // Whether the notice has been asked to show.
  [[nodiscard]] bool Notified() const { return notified_; }

  void Start() override;
  void OnDestroy() override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

 private:
  void OnNotEnoughDiskSpace(const MemoryManagement::Events::NotEnoughDiskSpaceToSaveState& shortage);

  std::string window_ = "LowStorageSpaceNotificationWindow";
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Resources> resources_;
  bool notified_ = false;
};

}  // namespace TW::RH::ScenicLogic::UI::Windows
