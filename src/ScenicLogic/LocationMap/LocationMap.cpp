/*
 * Turns pointer input over the map into camera moves and teleport button signals. A press picks a
 * button and keeps a handle to it, which the release and the click then use without picking again.
 * Drags go through the controller, which supplies the scale and the limits. The handlers report
 * the event as handled even when there is no button or controller to act on.
 */
#include "ScenicLogic/LocationMap/LocationMap.h"

#include <array>

#include "Common/Events/EventManager.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::LocationMap {

using TW::RH::Common::Vector2;

void LocationMap::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

void LocationMap::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

bool LocationMap::OnPointerDown(Engine::Ui::PointerEvent& event) {
  // The length is compared squared, so 0.01 stands for a movement of 0.1: a press with a delta of
  // (0.1, 0.1) gives 0.02 and picks nothing.
  if (event.delta.x * event.delta.x + event.delta.y * event.delta.y >= 0.01f) return true;
  MapTeleportButton* button = Pick(event.position);
  if (button == nullptr) return true;
  currentTeleportButton_ = Engine::Handle<MapTeleportButton>(*button);
  button->OnDown.Emit();
  return true;
}

bool LocationMap::OnPointerUp(Engine::Ui::PointerEvent& /*event*/) {
  if (MapTeleportButton* button = currentTeleportButton_.Get()) button->OnUp.Emit();
  return true;
}

bool LocationMap::OnPointerClick(Engine::Ui::PointerEvent& /*event*/) {
  MapTeleportButton* button = currentTeleportButton_.Get();
  // Cleared before anything is emitted, so whatever the signal sets off no longer finds this
  // button as the current one.
  currentTeleportButton_ = nullptr;
  if (button == nullptr) return true;
  if (!button->IsNearTeleportPlace()) {
    button->OnClick.Emit();
    return true;
  }
  if (bus_) bus_->PushEvent(Meta::Meta_SystemMessageEvent{kHereKey});
  return true;
}

bool LocationMap::OnDrag(Engine::Ui::PointerEvent& event) {
  Drag(event.delta);
  return true;
}

void LocationMap::Drag(Vector2 delta) const {
  LocationMapController* controller = LocationMapController::Instance();
  Engine::Transform* camera = controller != nullptr ? controller->CameraTransform() : nullptr;
  if (camera == nullptr) return;
  // Subtracting makes the map follow the pointer: at 0.5 world units per canvas unit, a delta of
  // (10, 0) moves the camera 5 units towards -x.
  const Vector3 moved =
      camera->Position() - Vector3(delta.x, 0.0f, delta.y) * controller->WorldPerCanvasUnit();
  camera->SetPosition(controller->ClampCameraPosition(moved));
}

MapTeleportButton* LocationMap::Pick(Vector2 canvasPoint) const {
  LocationMapController* controller = LocationMapController::Instance();
  const Engine::Rendering::SceneCamera* picker =
      controller != nullptr ? controller->RaycastCamera() : nullptr;
  // The lock holds the interface only for the length of the pick, and gives null once it is gone.
  const auto ui = ui_.lock();
  if (picker == nullptr || !ui) return nullptr;
  Engine::World& world = controller->GetWorld();
  uint32_t mask = 0;
  // Each name that resolves adds its layer's bit. A negative result is skipped, since shifting by
  // it would be undefined.
  for (const std::string& name : mapMask_)
    if (const int layer = world.Layers().NameToLayer(name); layer >= 0) mask |= 1u << layer;
  const auto [origin, direction] =
      picker->ScreenPointToRay(ui->CanvasToScreen(canvasPoint), ui->ScreenPixels());
  Engine::Physics::PhysicsWorld& physics = world.GetPhysics();
  Engine::Physics::Collider* met = nullptr;
  // This is the squared horizontal part: at about 0.0001 or less the ray counts as straight down.
  if (direction.x * direction.x + direction.z * direction.z > 1e-8f) {
    Engine::Physics::RaycastHit hit;
    if (physics.Raycast(origin, direction, hit, Engine::Physics::kInfinity, mask)) met = hit.collider;
  } else {
    // The physics meets only the ground-plane part of a ray, and a top-down camera's is straight down:
    // its point is tried at every half unit of height down to the camera's far plane (buttons are taller).
    const float far = picker->lens.farClip;
    std::array<Engine::Physics::Collider*, 1> found{};
    // A far plane of 10 gives points at 0, 0.5 and so on up to 10, at most 21; the first collider
    // met ends the search.
    for (float travelled = 0.0f; travelled <= far && met == nullptr; travelled += kPickStep) {
      if (physics.OverlapSphereNonAlloc(origin + direction * travelled, 0.0f, found, mask) > 0)
        met = found[0];
    }
  }
  return met != nullptr ? met->GetGameObject().GetComponent<MapTeleportButton>() : nullptr;
}

}  // namespace TW::RH::ScenicLogic::LocationMap
