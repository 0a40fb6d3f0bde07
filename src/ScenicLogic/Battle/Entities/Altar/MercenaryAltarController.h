// `MercenaryAltarController`: the battle scene's one mercenary altar. It shows its statue once the hero's
// level unlocks the altar (a level-up never hides it again) and holds the places where the fully levelled
// mercenaries' patrolmen stand, one per entry of the rules' placed list, in its order.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Injection/SceneSingletone.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::BattleLogic::Mercenary {
class MercenaryManager;
}
namespace TW::RH::ScenicLogic::Advertisement {
class ShowAdvertisingManager;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Altar {

// A place index outside the altar's places: "No place by index = {0}".
class AltarPlaceError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class MercenaryAltarController final : public Injection::SceneSingletone<MercenaryAltarController> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Altar.MercenaryAltarController";

  // Keys: ScenicLogic/Battle/Entities/Altar/AltarFields.cpp
  static const Json::Fields<MercenaryAltarController>& JsonFields();

  MercenaryAltarController();
  ~MercenaryAltarController() override;

  // Shows the statue when the hero's level has reached the altar's, hides it otherwise.
  void TryActivateAltar();
  void OnLevelChanged(int32_t level);
  // The altar's promotion banner when the rules allow it; called by the start-of-game flow.
  void TryShowAltarBannerOnGameStart();

  // AltarPlaceError "No place by index = {index}" outside [0, places).
  [[nodiscard]] Engine::Transform& GetPlaceByIndex(int32_t index) const;
  // The place at the mercenary's index in the placed list (the error above when it is not placed).
  [[nodiscard]] Engine::Transform& GetMercenaryAtAltarPlace(std::string_view mercenaryId) const;
  // The free place (at the number of placed mercenaries) when the rules have one and the scene has that
  // place; none otherwise.
  [[nodiscard]] bool CanPlaceMercenary(Engine::Transform*& place) const;
  void PlaceMercenary(std::string_view mercenaryId);

  [[nodiscard]] bool IsStatueShown() const;

  std::vector<Engine::Handle<Engine::Transform>> mercenaryPoints;

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void ShowStatue(bool value);

  Engine::Handle<Engine::GameObject> statueSceneNode_;
  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaryManager_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<Advertisement::ShowAdvertisingManager> advertisingManager_;
  Connection levelUp_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Altar
