/*
 * Shows and hides a circle and a pointer object, and animates them once selected: the circle turns
 * while the pointer moves up and down. Select starts two endless tweens and keeps their handles so
 * that Deselect and OnDestroy can kill them. The active flag keeps a repeated Select from starting
 * them again.
 */
#include "ScenicLogic/Battle/Entities/Enemies/SelectionController.h"

#include "CoreLogic/Container/IServiceProvider.h"
#include "ScenicLogic/Common/Yaw.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

using TW::RH::Common::Quaternion;

void SelectionController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void SelectionController::OnAwake() {
  isActive_ = false;
  Show(false);
}

// Neither tween ends by itself and both write through references to the objects' transforms, so
// they are killed with the component.
void SelectionController::OnDestroy() {
  rotationTween_.Kill();
  pointerTween_.Kill();
}

void SelectionController::Show(bool value) {
  if (Engine::GameObject* circle = Circle()) circle->SetActive(value);
  if (Engine::GameObject* pointer = Pointer()) pointer->SetActive(value);
}

void SelectionController::Select() {
  if (isActive_) return;
  isActive_ = true;
  Show(true);
  Engine::GameObject* circle = Circle();
  Engine::GameObject* pointer = Pointer();
  // Without the tween service or one of the objects, whatever is present still shows, only
  // motionless.
  if (!tweens_ || circle == nullptr || pointer == nullptr) return;

  // One turn relative to where the ring stands, for ever.
  Engine::Transform& ring = circle->GetTransform();
  // Captured by value: each write turns this rotation by the tween's degrees instead of adding to
  // the last write, so 360 lands on the start and the restart shows no jump.
  const Quaternion start = ring.LocalRotation();
  rotationTween_ = tweens_
                       ->To<float>([] { return 0.0f; },
                                   [&ring, start](const float& degrees) {
                                     ring.SetLocalRotation(start * Common::Yaw::Rotation(degrees));
                                   },
                                   360.0f, CircleExternalRotSpeed)
                       .SetEase(Engine::Tween::Ease::Linear)
                       .SetLoops(-1, Engine::Tween::LoopType::Restart)
                       .SetLink(DestroyCancellationToken());

  Engine::Transform& bob = pointer->GetTransform();
  // Set before the tween is made, since its getter reads the current height as the start; the yoyo
  // then runs between PointerLow and PointerHigh.
  bob.SetLocalPosition(Vector3(0.0f, PointerLow, 0.0f));
  pointerTween_ = tweens_
                      ->To<float>([&bob] { return bob.LocalPosition().y; },
                                  [&bob](const float& y) {
                                    Vector3 local = bob.LocalPosition();
                                    local.y = y;
                                    bob.SetLocalPosition(local);
                                  },
                                  PointerHigh, PointerSpeed)
                      .SetEase(Engine::Tween::Ease::Linear)
                      .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
                      .SetLink(DestroyCancellationToken());
}

void SelectionController::Deselect() {
  isActive_ = false;
  Show(false);
  rotationTween_.Kill();
  pointerTween_.Kill();
}

void SelectionController::SetActive(bool state) {
  isActive_ = state;
  Show(state);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
