/*
 * Turns each event that carries data into one visible pop-up: the first clones the template under
 * the container and injects the view, later ones set up the view that is still there. The view's
 * OnClosed leads to DestroyView, which clears view_, so the next event builds a fresh clone.
 */
#include "ScenicLogic/Meta/UI/Windows/EquipmentInfoWindow/EquipmentInfoWindowFactory.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/EquipmentInfoWindow/ShopEquipmentInfoView.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::EquipmentInfoWindow {

using ScenicLogic::Common::UI::ElementAt;

EquipmentInfoWindowFactory::~EquipmentInfoWindowFactory() {
  if (eventManager_)
    eventManager_->UnSubscribeFrom<&EquipmentInfoWindowFactory::OnShopEquipmentInfoView>(this);
}

void EquipmentInfoWindowFactory::OnAttached() {
  Subscribe();
}

void EquipmentInfoWindowFactory::Tick(float) {
  // Injection at attach time may find no event manager yet, so each tick tries again until there
  // is one.
  if (!eventManager_) Subscribe();
}

void EquipmentInfoWindowFactory::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void EquipmentInfoWindowFactory::Subscribe() {
  Injection::ScenicInjector::Inject(*this);
  // Subscribe can run several times; the check keeps one event from being handled twice.
  if (eventManager_ &&
      !eventManager_->IsSubscribed<&EquipmentInfoWindowFactory::OnShopEquipmentInfoView>(this))
    eventManager_->SubscribeTo<&EquipmentInfoWindowFactory::OnShopEquipmentInfoView>(this);
}

void EquipmentInfoWindowFactory::OnShopEquipmentInfoView(const ShopEquipmentInfoViewEvent& event) {
  if (event.InventoryData == nullptr) return;
  if (view_ == nullptr) {
    Engine::Ui::Element* parent = ElementAt(Owner(), container_);
    const Engine::Ui::Element* prototype = ElementAt(Owner(), viewTemplate_);
    if (parent == nullptr || prototype == nullptr) return;
    Engine::Ui::Element& copy = parent->Adopt(prototype->Clone());
    copy.SetName("view");
    view_ = copy.Get<Meta::EquipmentInfoWindow::ShopEquipmentInfoView>();
    // A clone without the expected view is destroyed at once, or each further event would leave
    // another dead copy under the container.
    if (view_ == nullptr) {
      copy.Destroy();
      return;
    }
    Injection::ScenicInjector::Inject(*view_);
    closed_ = view_->OnClosed.Connect([this] { DestroyView(); });
  }
  view_->SetupAndShow(*event.InventoryData);
}

void EquipmentInfoWindowFactory::DestroyView() {
  if (view_ == nullptr) return;
  closed_.Disconnect();
  view_->Owner().Destroy();
  // Clearing the pointer lets the next event build anew instead of using a destroyed view.
  view_ = nullptr;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::EquipmentInfoWindow
