// `MercenariesInfoController`: makes the labels that hang over the mercenaries' posts (one per post, kept
// by the post), each with the icon of the currency its mercenary gathers. It lives for the whole run; its
// labels are its children and are never pooled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Injection/ImmortalSceneSingleton.h"

namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries {

class MercenaryCollectingInfoBar;

struct SpriteByCurrency {
  CoreLogic::Currency::CurrencyType CurrencyType{};
  std::string Sprite;

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<SpriteByCurrency>& JsonFields();
};

class MercenariesInfoController final : public Injection::ImmortalSceneSingleton<MercenariesInfoController> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.Mercenaries.MercenariesInfoController";
  static constexpr std::string_view kDefaultLabelTemplate = "MercenaryCollectingInfoBar";

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<MercenariesInfoController>& JsonFields();

  // A new label for `mercenaryId` over `target`, with the first icon of `currency` (an empty one when
  // none is set); none when the label template cannot be built.
  MercenaryCollectingInfoBar* GetMercenaryInfoBar(std::string_view mercenaryId, Engine::Transform* target,
                                                  CoreLogic::Currency::CurrencyType currency);

  std::string labelTemplate{kDefaultLabelTemplate};
  std::vector<SpriteByCurrency> currencyImages;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries
