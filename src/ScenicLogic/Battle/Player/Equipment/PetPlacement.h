// Where the hero's pets stand and how large they are: `PetPositionController` (on the hero) holds the
// anchors of the left and the right pet; `PetScaleController` (on a pet's model) the pet's uniform scale
// in the hub and in battle.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Battle::Player::Equipment {

class PetPositionController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.Equipment.PetPositionController";
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<PetPositionController>& JsonFields();

  // None when not authored or gone.
  [[nodiscard]] Engine::Transform* LeftParent() const { return leftParent_.Get(); }
  [[nodiscard]] Engine::Transform* RightParent() const { return rightParent_.Get(); }

 private:
  Engine::Handle<Engine::Transform> leftParent_;
  Engine::Handle<Engine::Transform> rightParent_;
};

class PetScaleController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.Equipment.PetScaleController";
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<PetScaleController>& JsonFields();

  // The node's uniform scale: `meta` in the hub, `battle` in battle.
  void UpdateScale(bool isMeta) { GetTransform().SetLocalScale(Vector3(isMeta ? meta : battle)); }

  float meta = 0.8f;
  float battle = 1.3f;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player::Equipment
