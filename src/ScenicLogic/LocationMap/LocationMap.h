// The location map's input surface, a widget of the map window over the area the map shows through: a
// drag moves the map camera against the pointer, so the map follows the finger (inside the chapter's
// corners); a press picks a teleport button with a ray from the picking camera and presses it; the release
// lets it go, and the click fires it unless the hero stands near it, which a toast says.
//
// Template: {"type": "LocationMap", "_mapMask": ["UI"]} (the layers of the teleport buttons).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/LocationMap/MapTeleportButton.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Ui {
class UiSystem;
}

namespace TW::RH::ScenicLogic::LocationMap {

class LocationMap final : public Engine::Ui::WidgetOf<LocationMap>, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "LocationMap";
  // What a tap on the button of the place the hero stands at says.
  static constexpr const char* kHereKey = "Window_location_map_here";
  // World units between two points a straight-down pick tries; teleport buttons are taller than this.
  static constexpr float kPickStep = 0.5f;

  // Keys: ScenicLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<LocationMap>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;
  [[nodiscard]] bool IsPointerTarget() const override { return true; }
  [[nodiscard]] bool WantsClick() const override { return true; }
  [[nodiscard]] bool WantsDrag() const override { return true; }
  bool OnPointerDown(Engine::Ui::PointerEvent& event) override;
  bool OnPointerUp(Engine::Ui::PointerEvent& event) override;
  bool OnPointerClick(Engine::Ui::PointerEvent& event) override;
  bool OnBeginDrag(Engine::Ui::PointerEvent& event) override { return OnDrag(event); }
  bool OnDrag(Engine::Ui::PointerEvent& event) override;
  bool OnEndDrag(Engine::Ui::PointerEvent&) override { return true; }

  // The camera by minus `delta` (canvas units; x on world x, y on world z) at the map's scale, clamped.
  void Drag(TW::RH::Common::Vector2 delta) const;
  // The teleport button under `canvasPoint`, through the picking camera; none when none is there.
  [[nodiscard]] MapTeleportButton* Pick(TW::RH::Common::Vector2 canvasPoint) const;
  [[nodiscard]] MapTeleportButton* CurrentTeleportButton() const { return currentTeleportButton_.Get(); }

 private:
  std::vector<std::string> mapMask_{"UI"};
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  // Weak: the interface owns this widget; a strong hold would keep both, and what the widget holds, forever.
  std::weak_ptr<Engine::Ui::UiSystem> ui_;
  Engine::Handle<MapTeleportButton> currentTeleportButton_;
};

}  // namespace TW::RH::ScenicLogic::LocationMap
