// Opens the read-only prize pop-up on every ShopEquipmentInfoViewEvent, over whatever window raised it:
// one pop-up at a time, made from its template when none is up and destroyed when it closes.
//
// Template fields: "viewTemplate" (an inactive element with a ShopEquipmentInfoView), "container" (the
// element the pop-up goes under; the widget's own element by default).
#pragma once

#include <memory>
#include <string>

#include "Common/Events/Receiver.h"
#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic::Meta {
struct ShopEquipmentInfoViewEvent;
}
namespace TW::RH::ScenicLogic::Meta::EquipmentInfoWindow {
class ShopEquipmentInfoView;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows::EquipmentInfoWindow {

class EquipmentInfoWindowFactory final : public Engine::Ui::WidgetOf<EquipmentInfoWindowFactory>,
                                         public CoreLogic::Events::Receiver,
                                         public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "EquipmentInfoWindowFactory";
  EquipmentInfoWindowFactory() = default;
  // A copy keeps the template's settings only.
  EquipmentInfoWindowFactory(const EquipmentInfoWindowFactory&) = default;
  EquipmentInfoWindowFactory& operator=(const EquipmentInfoWindowFactory&) = delete;
  ~EquipmentInfoWindowFactory() override;

  void Read(const nlohmann::json& fields) override;
  void OnAttached() override;
  void Tick(float seconds) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void OnShopEquipmentInfoView(const ShopEquipmentInfoViewEvent& event);
  // The pop-up shown now; none when none is.
  [[nodiscard]] Meta::EquipmentInfoWindow::ShopEquipmentInfoView* View() const { return view_; }

 private:
  void Subscribe();
  void DestroyView();

  std::string viewTemplate_ = "template";
  std::string container_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<Meta::EquipmentInfoWindow::ShopEquipmentInfoView*> view_ = nullptr;
  Engine::Ui::Fresh<Connection> closed_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::EquipmentInfoWindow
