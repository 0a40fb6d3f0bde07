// The movement marker in front of the hero: half a unit up and ahead along its parent's forward axis,
// farther the more the stick is deflected (`maxDistance` at full deflection), easing there at `speed`.
// It keeps the last significant direction, so a stop leaves it where the hero last aimed.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Component.h"

namespace TW::RH::ScenicLogic::Battle::Player::Moving {

class PointerController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.Moving.PointerController";
  // Squared length below which a direction does not replace the kept one.
  static constexpr float kEpsilon = 0.0001f;

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<PointerController>& JsonFields();

  // The marker starts hidden.
  void Awake() override;

  // One easing step towards the place for `direction` (the stick on the ground plane); once per physics
  // step, so the step's length is the easing's time.
  void Move(const Vector3& direction);
  void SetActive(bool value);

  [[nodiscard]] const Vector3& Direction() const { return direction_; }

 private:
  float maxDistance_ = 3.0f;
  float speed_ = 10.0f;
  Vector3 direction_{0.0f};
};

}  // namespace TW::RH::ScenicLogic::Battle::Player::Moving
