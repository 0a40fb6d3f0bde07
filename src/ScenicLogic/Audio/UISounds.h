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
struct EnumNameTable<ScenicLogic::Audio::UISounds> {
  using E = ScenicLogic::Audio::UISounds;
  static constexpr Json::EnumName<E> kNames[] = {
      {E::ButtonClick, "ButtonClick"},
      {E::WindowShow, "WindowShow"},
      {E::MetaScroll, "MetaScroll"},
      {E::FortuneTellerWheel, "FortuneTellerWheel"},
      {E::RessurectionTimer, "RessurectionTimer"},
      {E::ChapterSelect, "ChapterSelect"},
      {E::OpenChest, "OpenChest"},
      {E::TalentUpgrade, "TalentUpgrade"},
      {E::MergeItems, "MergeItems"},
      {E::NpcStart, "NpcStart"},
      {E::NpcAcept, "NpcAcept"},
      {E::FinalCount, "FinalCount"},
      {E::ClickDrum, "ClickDrum"},
      {E::ClickTalents, "ClickTalents"},
      {E::ChestCubeOpening, "ChestCubeOpening"},
      {E::ChestPyramidOpening, "ChestPyramidOpening"},
  };
};

}  // namespace TW::RH::Common
