/*
 * Keeps the hero's movement collider on the layer that fits his ignored obstacles. Setup
 * subscribes to the characteristic and then calls the handler itself; later changes arrive through
 * the signal until UnSubscribe.
 */
#include "ScenicLogic/Battle/Player/PlayerEnvironmentEffectsController.h"

#include <algorithm>

#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::Player {

using CoreLogic::Characteristics::EnvironmentObjectType;
using TW::RH::ScenicLogic::Common::Layers;

void PlayerEnvironmentEffectsController::Setup(
    PlayerController& view,
    const std::shared_ptr<CoreLogic::Characteristics::EnvironmentInteractionCharacteristic>& environment) {
  // Drops the previous characteristic first, so a repeated Setup leaves one subscription and a
  // null environment leaves none.
  UnSubscribe();
  player_ = Engine::Handle<PlayerController>(&view);
  environmentCharacteristic_ = environment;
  if (!environmentCharacteristic_) return;
  changed_ = environmentCharacteristic_->OnChanged().Connect([this] { OnChanged(); });
  // Connecting alone would leave the present state unapplied until the next change.
  OnChanged();
}

void PlayerEnvironmentEffectsController::UnSubscribe() {
  // The callback captures a raw this, so the connection must end before the component does;
  // OnDestroy relies on that.
  changed_.Disconnect();
  environmentCharacteristic_.reset();
}

int PlayerEnvironmentEffectsController::WalkingLayer(bool wall, bool water) {
  // Tested first, since either single check would also match when both are set.
  if (wall && water) return Layers::PlayerWallAndWaterWalkingLayer();
  if (wall) return Layers::PlayerWallWalkingLayer();
  if (water) return Layers::PlayerWaterWalkingLayer();
  return -1;
}

void PlayerEnvironmentEffectsController::OnChanged() {
  PlayerController* player = player_.Get();
  if (player == nullptr || !environmentCharacteristic_) return;
  const auto& ignored = environmentCharacteristic_->IgnoredObjects();
  const bool wall = std::find(ignored.begin(), ignored.end(), EnvironmentObjectType::Wall) != ignored.end();
  const bool water = std::find(ignored.begin(), ignored.end(), EnvironmentObjectType::Water) != ignored.end();
  const int layer = WalkingLayer(wall, water);
  Engine::GameObject* collider = player->MovingCollider();
  if (layer >= 0 && collider != nullptr) collider->SetLayer(layer);
}

}  // namespace TW::RH::ScenicLogic::Battle::Player
