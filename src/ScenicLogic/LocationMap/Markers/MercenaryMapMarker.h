// A mercenary's marker: it glows while the mercenary's collection is full, and its sprite is off while
// the mercenary stands at the altar.
//
// Scene values: those of GlowLocationMapMarker, "_mercenary" (the mercenary's world controller).
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/Entities/MercenaryController.h"
#include "ScenicLogic/LocationMap/Markers/LocationMapMarker.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {
class MercenaryManager;
}

namespace TW::RH::ScenicLogic::LocationMap::Markers {

class MercenaryMapMarker final : public GlowLocationMapMarker {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.LocationMap.Markers.MercenaryMapMarker";

  // Keys: ScenicLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<MercenaryMapMarker>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Show() override;
  [[nodiscard]] bool IsGlowActive() const override;

 private:
  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaries_;
  Engine::Handle<Battle::Entities::MercenaryController> mercenary_;
};

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
