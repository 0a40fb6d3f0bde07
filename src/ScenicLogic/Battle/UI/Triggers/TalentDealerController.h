// The talent dealer's stand in the home base: the hero walking in opens the talents screen. It raises no
// OnPlayerEnter.
#pragma once

#include <string_view>

#include "ScenicLogic/Battle/UI/Triggers/WindowByPlayerTrigger.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

class TalentDealerController final : public WindowByPlayerTrigger<Types::TalentsWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.Triggers.TalentDealerController";
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
