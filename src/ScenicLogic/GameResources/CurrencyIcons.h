// The icon of each currency for each place that shows one, with a default per currency.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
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

    static const auto& JsonFields() {
      using namespace TW::RH::Common::Json;
      static const auto fields = MakeFields<SpriteByEnum>(Field("placement", &SpriteByEnum::placement),
                                                          Field("sprite", &SpriteByEnum::sprite));
      return fields;
    }
  };
  struct CurrencyResources {
    CoreLogic::Currency::CurrencyType currencyType = CoreLogic::Currency::CurrencyType::Soft;
    std::vector<SpriteByEnum> spriteByEnums;

    static const auto& JsonFields() {
      using namespace TW::RH::Common::Json;
      static const auto fields =
          MakeFields<CurrencyResources>(Field("currencyType", &CurrencyResources::currencyType),
                                        Field("spriteByEnums", &CurrencyResources::spriteByEnums));
      return fields;
    }
  };

  // The sprite of the placement, else the currency's default with a warning on `log` (may be null).
  // Throws std::runtime_error when the currency has neither.
  [[nodiscard]] std::string Get(CoreLogic::Currency::CurrencyType currencyType,
                                CurrencyViewPlacement placement, Engine::Log* log = nullptr) const;

  std::vector<CurrencyResources> currencyResources;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<CurrencyIcons>(Field("currencyResources", &CurrencyIcons::currencyResources));
    return fields;
  }
};

}  // namespace TW::RH::ScenicLogic::GameResources

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<ScenicLogic::GameResources::CurrencyViewPlacement> = true;

}  // namespace TW::RH::Common
