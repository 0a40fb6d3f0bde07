// `MercenaryAltarTrigger`: the altar's zone; the hero walking in opens the altar window, every time
// (through RequestWindow: never over another window).
#pragma once

#include <memory>
#include <string_view>

#include "Common/Signal.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {
class MercenaryManager;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Altar {

class MercenaryAltarTrigger final : public UI::Triggers::PlayerTrigger {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Altar.MercenaryAltarTrigger";

  void Start() override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;
  // Requests "MercenaryAltarWindow".
  void ShowAltarView();

 private:
  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaryManager_;
  Connection entered_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Altar
