// The price of one hero and the progress that opens it.
#pragma once

#include <cstdint>
#include <string>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::Heroes {

enum class HeroPriceKind : int32_t {
  Unknown = 0,
  Free = 1,
  ChapterProgress = 2,
  Soft = 3,
  Hard = 4,
  RealCurrency = 5,
  LevelProgress = 6,
};

}  // namespace TW::RH::CoreLogic::Heroes

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Heroes::HeroPriceKind> = true;

}  // namespace TW::RH::Common

namespace TW::RH::CoreLogic::Heroes {

// Its id is the hero's id.
struct HeroPriceData : Shop::Data::StoreEntity {
  HeroPriceKind PriceKind{};
  // The price of a Soft or Hard hero.
  int32_t InGameCurrencyPrice = 0;
  // The chapter and the completed stages that open a ChapterProgress hero.
  std::string OpeningChapter;
  int32_t OpeningStage = 0;
  // The battle level that opens a LevelProgress hero.
  int32_t OpeningLevel = 0;

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<HeroPriceData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Heroes
