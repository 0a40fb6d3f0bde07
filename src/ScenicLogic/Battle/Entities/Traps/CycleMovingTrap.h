// A trap that runs to and fro between two points of its stage (the level's chainsaw traps): the stage
// builder places it and gives it its ends; it advances its waypoint cycle every frame.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Component.h"
#include "ScenicLogic/Battle/Entities/Traps/TrapMotions.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Traps {

class CycleMovingTrap final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Entities.Traps.CycleMovingTrap";

  // Keys: ScenicLogic/Battle/Entities/Traps/TrapsFields.cpp
  static const Json::Fields<CycleMovingTrap>& JsonFields();

  // Starts the cycle at `start`, towards `end`.
  void Init(const Vector3& start, const Vector3& end);
  void Update() override;

  [[nodiscard]] const CycleMovingObject* Motion() const { return motion_.get(); }

 private:
  float speed_ = 2.0f;
  std::unique_ptr<CycleMovingObject> motion_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Traps
