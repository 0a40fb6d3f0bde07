// A mercenary's marker: it glows while the mercenary's collection is full, and its sprite is off while
// the mercenary stands at the altar.
//
// Scene values: those of GlowLocationMapMarker, "_mercenary" (the mercenary's world controller).
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/Entities/MercenaryController.h"
#include "ScenicLogic/LocationMap/Markers/LocationMapMarker.h"

namespace TW::RH::ScenicLogic::LocationMap::Markers {

class MercenaryMapMarker final : public GlowLocationMapMarker {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.LocationMap.Markers.MercenaryMapMarker";

  // Keys: ScenicLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<MercenaryMapMarker>& JsonFields();

  void Show() override;
  [[nodiscard]] bool IsGlowActive() const override;

 private:
  Engine::Handle<Battle::Entities::MercenaryController> mercenary_;
};

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
