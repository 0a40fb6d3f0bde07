/*
 * Holds the behaviour the map's markers share. Enabling a marker registers it with the controller,
 * if one exists, and disabling removes it; Show and Hide then switch the sprite. Derived markers
 * with a button pass it to Listen, after which press and release animate the scale and a click
 * leads to RequestTeleport, which pushes an event on the bus. InjectServices must run before the
 * tweens, the gate check or the teleport request can use their services.
 */
#include "ScenicLogic/LocationMap/Markers/LocationMapMarker.h"

#include <string>
#include <utility>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"

#include "Engine/Tween/TransformTweens.h"
#include "ScenicLogic/Battle/LocationMap/LocationMapEvents.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"
#include "ScenicLogic/LocationMap/MapTeleportButton.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace TW::RH::ScenicLogic::LocationMap::Markers {

// The controller as it stands, none before the map was first opened (it then takes the enabled markers).
LocationMapController* LocationMapMarker::Controller() const {
  return GetWorld().FindObjectOfType<LocationMapController>();
}

void LocationMapMarker::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  tutorial_ = provider.GetService<Tutorial::TutorialManager>();
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  defs_ = provider.GetService<CoreLogic::Defaults::DefsManager>();
}

void LocationMapMarker::OnEnable() {
  if (LocationMapController* controller = Controller()) controller->AddMarker(*this);
}

void LocationMapMarker::OnDisable() {
  // The connected callbacks capture this marker, so they are dropped before it leaves the map.
  // This also runs for markers that never called Listen.
  StopListening();
  if (LocationMapController* controller = Controller()) controller->RemoveMarker(*this);
}

bool LocationMapMarker::IsOpenedOnMap() const {
  const Gate* gate = requiredToShowGate_.Get();
  return gate == nullptr || LocationMapController::IsNpcVisited(tutorial_.get(), gate->GateName());
}

void LocationMapMarker::Show() {
  if (IsRotating()) Rotate();
  if (Engine::Rendering::SpriteRenderer* sprite = spriteRenderer_.Get()) sprite->SetEnabled(true);
}

void LocationMapMarker::Hide() {
  if (Engine::Rendering::SpriteRenderer* sprite = spriteRenderer_.Get()) sprite->SetEnabled(false);
}

void LocationMapMarker::Rotate() {
  GetTransform().SetRotation(TW::RH::Common::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

void LocationMapMarker::Squeeze() {
  ScaleTo(finalScale_);
}

void LocationMapMarker::Unsqueeze() {
  ScaleTo(1.0f);
}

void LocationMapMarker::ScaleTo(float scale) {
  Engine::Transform* target = transform_.Get();
  // Without a part to scale or a tween service, pressing has no visible effect and the click still
  // works.
  if (target == nullptr || !tweens_) return;
  // A quick tap can release while the squeeze is still running. Ending that tween first keeps two
  // of them from driving the same scale, one towards finalScale_ and the other towards 1.
  if (press_.IsActive()) press_.Complete();
  press_ =
      Engine::Tween::Scale(*tweens_, *target, scale, scaleDuration_).SetUpdate(Engine::Tween::TimeKind::Real);
}

void LocationMapMarker::Listen(MapTeleportButton& button, std::function<void()> onClick) {
  // There is one slot per signal, so a marker keeps track of a single button at a time; a second
  // Listen overwrites the stored connections.
  click_ = button.OnClick.Connect(std::move(onClick));
  up_ = button.OnUp.Connect([this] { Unsqueeze(); });
  down_ = button.OnDown.Connect([this] { Squeeze(); });
}

void LocationMapMarker::RequestTeleport(Engine::Transform* target, std::string_view costKey,
                                        std::string_view locationType) {
  const auto definitions = LocationMapController::Definitions(defs_.get());
  if (!bus_ || target == nullptr) return;
  // Without definitions the event carries a cost of 0. The location type is copied into a string,
  // so the event does not depend on the caller's view staying alive.
  bus_->PushEvent(Battle::LocationMap::TryTeleportEvent{Engine::Handle<Engine::Transform>(*target).Lock(),
                                                        definitions ? definitions->TeleportCost(costKey) : 0,
                                                        std::string(locationType)});
}

void LocationMapMarker::StopListening() {
  click_.Disconnect();
  up_.Disconnect();
  down_.Disconnect();
}

void GlowLocationMapMarker::Show() {
  // The glow first: the map's sprites draw in the order they come on, so the icon lies over it.
  UpdateGlow();
  LocationMapMarker::Show();
}

void GlowLocationMapMarker::Hide() {
  LocationMapMarker::Hide();
  // Switched off directly, without asking IsGlowActive, because a hidden marker must not glow even
  // while its condition holds.
  if (Engine::GameObject* glow = glowEffect_.Get()) glow->SetActive(false);
}

// IsGlowActive is virtual, so each marker type supplies its own condition. It is read only at this
// call: a later change shows after the next update.
void GlowLocationMapMarker::UpdateGlow() {
  if (Engine::GameObject* glow = glowEffect_.Get()) glow->SetActive(IsGlowActive());
}

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
