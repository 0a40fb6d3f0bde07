// A hider found by walking into it: the hero entering its trigger shows the found line, turns the trigger
// off (a second entry counts nothing) and ends the stage after the configured delay.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactReceiver.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectBase.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders {

class HideObjectWithTrigger final : public HideObjectBase, public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Festivals.MiniGames.HideAndSeek.Hiders.HideObjectWithTrigger";

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<HideObjectWithTrigger>& JsonFields();

  void Awake() override;
  void OnTriggerEnter(Engine::Physics::Collider& other) override;

 protected:
  [[nodiscard]] Engine::Tasks::Task<> InternalSpawn() override;
  [[nodiscard]] Engine::Tasks::Task<> InternalDestroy() override;

 private:
  [[nodiscard]] Engine::Tasks::Task<> FoundAsync();

  Engine::Physics::Collider* collider_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders
