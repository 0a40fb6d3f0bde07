// One stage of a chapter: its number and type, and the level weights the developer tools read.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Chapters {

enum class StageType : int32_t { Start = 0, Normal = 1, Arena = 2, Angel = 3, MiniBoss = 4, FinalBoss = 5 };

struct StageTypeExtension {
  // Stages where the hero meets a character instead of fighting.
  [[nodiscard]] static constexpr bool IsNpcStage(StageType type) {
    return type == StageType::Start || type == StageType::Angel;
  }
};

struct StageData {
  int32_t ID = 0;
  std::string FrameID;
  std::string GroundID;
  Chapters::StageType StageType = Chapters::StageType::Start;
  std::unordered_map<std::string, float> LevelNameToProbWeight;
  int32_t MinMiniBossesAmount = 0;
  int32_t MaxMiniBossesAmount = 0;

  [[nodiscard]] bool IsBattleStage() const { return !StageTypeExtension::IsNpcStage(StageType); }

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<StageData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Chapters

namespace TW::RH::Common {

// Balance sheets name stage types by member.
template <>
inline constexpr bool kNamedEnum<CoreLogic::Chapters::StageType> = true;

}  // namespace TW::RH::Common
