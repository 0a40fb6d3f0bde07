// The countdown over a dungeon entrance while the dungeon is on cooldown: the text of its format key
// ({0} hours, {1} minutes, {2} seconds, each two digits) in the current language, on a world label.
//
// A scene component. Scene values: "_timerText" (a WorldLabel), "prefixLocalizationKey".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "Engine/Rendering/WorldLabel.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::Dungeons {

class DungeonRespawnTimer final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Dungeons.DungeonRespawnTimer";
  static constexpr std::string_view kDefaultKey = "Dungeon_timer_format";

  // Keys: ScenicLogic/Battle/Dungeons/DungeonsFields.cpp
  static const Json::Fields<DungeonRespawnTimer>& JsonFields();

  std::string prefixLocalizationKey{kDefaultKey};

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Shows `millisecondsLeft` (above 0).
  void Show(int64_t millisecondsLeft);
  void Clear();
  [[nodiscard]] std::string Text() const;

  // The text of `key` with the hours (within the day), minutes and seconds of `millisecondsLeft`; the
  // bare "hh:mm:ss" without a localisation.
  [[nodiscard]] static std::string Format(const Localization::LocalizationManager* localization,
                                          std::string_view key, int64_t millisecondsLeft);

 private:
  std::shared_ptr<Localization::LocalizationManager> localization_;
  Engine::Handle<Engine::Rendering::WorldLabel> timerText_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
