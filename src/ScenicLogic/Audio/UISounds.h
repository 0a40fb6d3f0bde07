// The interface sounds, by the names the sound table uses.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::ScenicLogic::Audio {

enum class UISounds : int32_t {
  ButtonClick = 0,
  WindowShow = 1,
  MetaScroll = 2,
  FortuneTellerWheel = 3,
  RessurectionTimer = 4,
  ChapterSelect = 5,
  OpenChest = 6,
  TalentUpgrade = 7,
  MergeItems = 8,
  NpcStart = 9,
  NpcAcept = 10,
  FinalCount = 11,
  ClickDrum = 12,
  ClickTalents = 13,
  ChestCubeOpening = 14,
  ChestPyramidOpening = 15,
};

}  // namespace TW::RH::ScenicLogic::Audio

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<ScenicLogic::Audio::UISounds> = true;

}  // namespace TW::RH::Common
