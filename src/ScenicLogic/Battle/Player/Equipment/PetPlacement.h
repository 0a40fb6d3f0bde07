// Where the hero's pets stand and how large they are: `PetPositionController` (on the hero) holds the
// anchors of the left and the right pet; `PetScaleController` (on a pet's model) the pet's uniform scale
// in the hub and in battle.
#pragma once

#include <string_view>

#include "Common/Json/JsonFields.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/ObjectReference.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Battle::Player::Equipment {

class PetPositionController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.Equipment.PetPositionController";
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using P = PetPositionController;
    static const auto fields =
        MakeFields<P>(Field("_leftParent", &P::leftParent_), Field("_rightParent", &P::rightParent_));
    return fields;
  }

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
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using P = PetScaleController;
    static const auto fields = MakeFields<P>(Field("meta", &P::meta), Field("battle", &P::battle));
    return fields;
  }

  // The node's uniform scale: `meta` in the hub, `battle` in battle.
  void UpdateScale(bool isMeta) {
    GetTransform().SetLocalScale(TW::RH::Common::Vector3(isMeta ? meta : battle));
  }

  float meta = 0.8f;
  float battle = 1.3f;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player::Equipment
