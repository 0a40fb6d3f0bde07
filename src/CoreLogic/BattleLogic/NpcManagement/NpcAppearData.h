// A request that an offering character appear at a stage: the angel, the demon, the engineer, or the
// fortune teller with the wheel he spins.
#pragma once

#include <cstdint>

#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelType.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcType.h"

namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {

// Describes who is to appear at which stage, with one final subclass per character, so that
// requests can be kept together behind the base type. Code holding only the base asks NpcType()
// for the character; the wheel kind is reached by casting to the fortune teller's class.
class INpcAppearData {
 public:
  explicit INpcAppearData(int32_t stage) : Stage(stage) {}
  virtual ~INpcAppearData() = default;
  // The method hides the enum of the same name inside these classes, so the return type must be
  // qualified.
  [[nodiscard]] virtual NpcManagement::NpcType NpcType() const = 0;

  // Compared with StageData IDs: equal when requests are taken, smaller when old ones are dropped.
  int32_t Stage;
};

class AngelAppearData final : public INpcAppearData {
 public:
  using INpcAppearData::INpcAppearData;
  [[nodiscard]] NpcManagement::NpcType NpcType() const override { return NpcType::Angel; }
};

class DemonAppearData final : public INpcAppearData {
 public:
  using INpcAppearData::INpcAppearData;
  [[nodiscard]] NpcManagement::NpcType NpcType() const override { return NpcType::Demon; }
};

class EngineerAppearData final : public INpcAppearData {
 public:
  using INpcAppearData::INpcAppearData;
  [[nodiscard]] NpcManagement::NpcType NpcType() const override { return NpcType::Engineer; }
};

class FortuneTellerAppearData final : public INpcAppearData {
 public:
  FortuneTellerAppearData(int32_t stage, LuckyWheel::LuckyWheelType wheelType)
      : INpcAppearData(stage), WheelType(wheelType) {}
  [[nodiscard]] NpcManagement::NpcType NpcType() const override { return NpcType::FortuneTeller; }

  LuckyWheel::LuckyWheelType WheelType;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement
