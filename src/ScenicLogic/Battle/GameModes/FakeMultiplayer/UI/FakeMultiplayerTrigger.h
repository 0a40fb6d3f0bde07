// The arena's pad in the chapter world: walking in opens the arena window. After a won duel the next
// opening starts on the leaderboard; after a lost duel, or at any later opening, on the main view.
#pragma once

#include <string_view>

#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::CoreLogic::FakeMultiplayer {
struct FinishArenaBattle;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

class FakeMultiplayerTrigger final : public Battle::UI::Triggers::PlayerTrigger {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.GameModes.FakeMultiplayer.UI.FakeMultiplayerTrigger";

  void Start() override;
  void OnDestroy() override;
  void OnFinishArenaBattle(const CoreLogic::FakeMultiplayer::FinishArenaBattle& event);

 protected:
  void OnPlayerInTrigger() override;

 private:
  bool startFromLeaderboard_ = false;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
