// The icon of each currency for each place that shows one, with a default per currency.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "Engine/Log.h"

namespace TW::RH::ScenicLogic::GameResources {

enum class CurrencyViewPlacement : int32_t {
  Default = 0,
  SelectStatView = 1,
  LinearQuest = 2,
  SummonNpc = 3
};

class CurrencyIcons {
 public:
  struct SpriteByEnum {
    CurrencyViewPlacement placement = CurrencyViewPlacement::Default;
    std::string sprite;

    // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
    static const Json::Fields<SpriteByEnum>& JsonFields();
  };
  struct CurrencyResources {
    CoreLogic::Currency::CurrencyType currencyType = CoreLogic::Currency::CurrencyType::Soft;
    std::vector<SpriteByEnum> spriteByEnums;

    // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
    static const Json::Fields<CurrencyResources>& JsonFields();
  };

  // The sprite of the placement, else the currency's default with a warning on `log` (may be null).
  // Throws std::runtime_error when the currency has neither.
  [[nodiscard]] std::string Get(CoreLogic::Currency::CurrencyType currencyType,
                                CurrencyViewPlacement placement, Engine::Log* log = nullptr) const;

  std::vector<CurrencyResources> currencyResources;

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
  static const Json::Fields<CurrencyIcons>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::GameResources

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<ScenicLogic::GameResources::CurrencyViewPlacement> = true;

}  // namespace TW::RH::Common
