// Lets the hero walk through walls or over water: when his environment characteristic lists walls,
// water or both, his movement collider moves to the matching physics layer, whose collisions the
// authored layer matrix ("Settings/Physics") leaves out. With neither listed the authored layer stays.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Signal.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"

namespace TW::RH::ScenicLogic::Battle::Player {

class PlayerEnvironmentEffectsController final : public Engine::Component,
                                                 public IPlayerEnvironmentEffectsController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.PlayerEnvironmentEffectsController";

  // Follows `environment` from now on and applies its state at once.
  void Setup(PlayerController& view,
             const std::shared_ptr<CoreLogic::Characteristics::EnvironmentInteractionCharacteristic>&
                 environment) override;
  void UnSubscribe() override;
  void OnDestroy() override { UnSubscribe(); }

  // The layer for the ignored types, or -1 for "leave the authored layer".
  [[nodiscard]] static int WalkingLayer(bool wall, bool water);

 private:
  void OnChanged();

  Engine::Handle<PlayerController> player_;
  std::shared_ptr<CoreLogic::Characteristics::EnvironmentInteractionCharacteristic>
      environmentCharacteristic_;
  Connection changed_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player
