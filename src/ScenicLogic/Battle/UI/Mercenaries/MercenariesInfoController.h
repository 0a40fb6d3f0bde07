// `MercenariesInfoController`: makes the labels that hang over the mercenaries' posts (one per post, kept
// by the post), each with the icon of the currency its mercenary gathers. It lives for the whole run; its
// labels are its children and are never pooled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Injection/ImmortalSceneSingleton.h"

namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries {

class MercenaryCollectingInfoBar;

struct SpriteByCurrency {
  CoreLogic::Currency::CurrencyType CurrencyType{};
  std::string Sprite;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = SpriteByCurrency;
    static const auto fields = MakeFields<S>(
        Field("currencyType", &S::CurrencyType,
              EnumByNumber<CoreLogic::Currency::CurrencyType>()),
        Field("sprite", &S::Sprite));
    return fields;
  }
};

class MercenariesInfoController final : public Injection::ImmortalSceneSingleton<MercenariesInfoController> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.Mercenaries.MercenariesInfoController";
  static constexpr std::string_view kDefaultLabelTemplate = "MercenaryCollectingInfoBar";

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using M = MercenariesInfoController;
    static const auto fields =
        MakeFields<M>(Field("labelTemplate", &M::labelTemplate), Field("currencyImages", &M::currencyImages));
    return fields;
  }

  // A new label for `mercenaryId` over `target`, with the first icon of `currency` (an empty one when
  // none is set); none when the label template cannot be built.
  MercenaryCollectingInfoBar* GetMercenaryInfoBar(std::string_view mercenaryId, Engine::Transform* target,
                                                  CoreLogic::Currency::CurrencyType currency);

  std::string labelTemplate{kDefaultLabelTemplate};
  std::vector<SpriteByCurrency> currencyImages;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries
