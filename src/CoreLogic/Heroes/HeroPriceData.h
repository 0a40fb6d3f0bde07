// The price of one hero and the progress that opens it.
#pragma once

#include <cstdint>
#include <string>

#include "CoreLogic/Shop/Data/StoreEntity.h"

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

struct HeroPriceData : Shop::Data::StoreEntity {
  HeroPriceKind PriceKind{};
  int32_t InGameCurrencyPrice = 0;
  std::string OpeningChapter;
  int32_t OpeningStage = 0;
  int32_t OpeningLevel = 0;
};

}  // namespace TW::RH::CoreLogic::Heroes
