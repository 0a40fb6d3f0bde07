// Serves the main blocks of the definitions document to the rest of the game: the common tables, the
// product catalogue, and the special packs, adaptive rewarded-ad and location map blocks.
// The blocks are only named here: most of the game that holds this manager reads one block or none, and
// the blocks' headers hold most of the game's records.
#pragma once

#include <memory>

#include "CoreLogic/Manager.h"

namespace TW::RH::CoreLogic::AdaptiveRV::Data {
struct AdaptiveRVDataContainer;
}
namespace TW::RH::CoreLogic::Data {
class IapDataContainer;
}
namespace TW::RH::CoreLogic::Defaults::Data {
class CommonData;
}
namespace TW::RH::CoreLogic::LocationMap {
struct LocationMapDataContainer;
}
namespace TW::RH::CoreLogic::ShopSpawn::Data {
struct SpecialPacksDataContainer;
}

namespace TW::RH::CoreLogic::Defaults {

class DefsManager : public Manager {
 public:
  static constexpr int32_t kSetupOrder = 10000;

  DefsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
              std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
              std::shared_ptr<const Data::CommonData> commonData,
              std::shared_ptr<const CoreLogic::Data::IapDataContainer> iapDataContainer,
              std::shared_ptr<const ShopSpawn::Data::SpecialPacksDataContainer> specialPacksDataContainer,
              std::shared_ptr<const AdaptiveRV::Data::AdaptiveRVDataContainer> adaptiveRvDataContainer,
              std::shared_ptr<const LocationMap::LocationMapDataContainer> locationMapDataContainer)
      : Manager(std::move(state), std::move(log), std::move(eventManager)),
        commonData_(std::move(commonData)),
        iapDataContainer_(std::move(iapDataContainer)),
        specialPacksDataContainer_(std::move(specialPacksDataContainer)),
        adaptiveRvDataContainer_(std::move(adaptiveRvDataContainer)),
        locationMapDataContainer_(std::move(locationMapDataContainer)) {}

  [[nodiscard]] const std::shared_ptr<const Data::CommonData>& CommonData() const { return commonData_; }
  [[nodiscard]] const std::shared_ptr<const CoreLogic::Data::IapDataContainer>& IapDataContainer() const {
    return iapDataContainer_;
  }
  [[nodiscard]] const std::shared_ptr<const ShopSpawn::Data::SpecialPacksDataContainer>&
  SpecialPacksDataContainer() const {
    return specialPacksDataContainer_;
  }
  [[nodiscard]] const std::shared_ptr<const AdaptiveRV::Data::AdaptiveRVDataContainer>&
  AdaptiveRvDataContainer() const {
    return adaptiveRvDataContainer_;
  }
  [[nodiscard]] const std::shared_ptr<const LocationMap::LocationMapDataContainer>& LocationMapDataContainer()
      const {
    return locationMapDataContainer_;
  }

  void Dispose() override {}

 private:
  std::shared_ptr<const Data::CommonData> commonData_;
  std::shared_ptr<const CoreLogic::Data::IapDataContainer> iapDataContainer_;
  std::shared_ptr<const ShopSpawn::Data::SpecialPacksDataContainer> specialPacksDataContainer_;
  std::shared_ptr<const AdaptiveRV::Data::AdaptiveRVDataContainer> adaptiveRvDataContainer_;
  std::shared_ptr<const LocationMap::LocationMapDataContainer> locationMapDataContainer_;
};

}  // namespace TW::RH::CoreLogic::Defaults
